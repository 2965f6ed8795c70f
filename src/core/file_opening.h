#pragma once

#include <cstddef>
#include <string>

namespace tarabus {

// How many of the last names of a path are opened without following a
// symbolic link. In a shared installation other users may plant links inside
// the profiles; the installation's own files may be links on purpose.
inline constexpr int kFollowLinks = 0;
inline constexpr int kFileNotLink = 1;           // the file itself
inline constexpr int kFolderAndFileNotLinks = 2; // the file and its folder

// The outcome of opening a file: its descriptor, or -1 and the file error
// code of the failure; and whether it is a regular file, with its size when
// it was opened.
struct OpenedFile {
    int fd = -1;
    int errorCode = 0;
    bool regular = false;
    std::size_t size = 0;
};

// Opens an existing file for reading. The opening never waits: a named pipe,
// a device or a socket in the file's place is refused at once with
// kAccessDenied, as is a folder; so is a symbolic link among the last
// `unfollowedNames` names. The descriptor of a regular file reads as usual.
OpenedFile openForReading(const std::string& path, int unfollowedNames = kFollowLinks);

// Opens the file for writing with `flags` added to O_WRONLY (O_APPEND,
// O_CREAT, ...). The opening never waits either: a named pipe is refused with
// kAccessDenied, as is a symbolic link among the last `unfollowedNames` names.
OpenedFile openForWriting(const std::string& path, int flags, int unfollowedNames);

// The folder that holds the file `path`, opened only to reach its entries,
// with the same rule for links; `fileName` receives the file's own name. A
// folder that is missing is kPathNotFound, a link refused kAccessDenied.
// With kFileNotLink or kFollowLinks the folder's own name may be a link.
OpenedFile openFolderOf(const std::string& path, int unfollowedNames, std::string& fileName);

// Opens `name` inside the folder `folderFd` for writing with `flags` added to
// O_WRONLY, never through a symbolic link and never waiting.
OpenedFile openInFolderForWriting(int folderFd, const std::string& name, int flags);

} // namespace tarabus
