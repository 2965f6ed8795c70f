#pragma once

#include "core/file_opening.h"

#include <string>
#include <string_view>

namespace tarabus {

// Reads every byte of the file into `content`. 0 on success, otherwise the
// file error code of the opening or reading (kFileNotFound or kPathNotFound
// when the file or its folder does not exist, kAccessDenied for anything but
// a regular file); `content` is then empty. `unfollowedNames` as for
// openForReading.
int readWholeFile(const std::string& path, std::string& content,
                  int unfollowedNames = kFollowLinks);

// Flushes the entries of the folder that holds `path` to disk, so that a
// file or folder created, renamed or removed there stays so after a power
// cut; the links in `path` are followed. Reports nothing: a folder that
// cannot be opened or read stays as the file system keeps it.
void syncFolderOf(const std::string& path);

// Replaces the file's content, in place as far as anyone can tell: the file
// must be writable where it is (a read-only file is not replaced), and a
// symbolic link in its place, or among the last `unfollowedNames` names, is
// refused. No crash leaves a half-written file where the folder allows a new
// file: the bytes go to a new file beside it, reach the disk, and the new
// file is then renamed over the old one, keeping its permission bits, and the
// folder is flushed so that the rename survives a power cut. Where
// the folder takes no new file (read-only), or the new file cannot be written
// (the disk full), the file is rewritten where it stands, its space reserved
// first, and flushed to disk. Raises EInOutError when the content cannot be
// written either way.
void replaceWholeFile(const std::string& path, std::string_view content,
                      int unfollowedNames = kFileNotLink);

// Removes what an interrupted replaceWholeFile of `path` left beside it (a
// crash or a kill between making its new file and renaming it): the regular
// files named as the file followed by ".new-", digits, "-" and digits.
// Nothing else is touched, a link of that name neither. The caller holds the
// lock under which every copy of the program replaces the file, so that no
// copy is writing one of them. `unfollowedNames` as for replaceWholeFile;
// reports nothing.
void removeInterruptedReplacements(const std::string& path, int unfollowedNames = kFileNotLink);

// Appends `content` to the file, creating it when it does not exist; all of
// it or, when a write fails, nothing. The bytes reach the disk before it
// returns, and so does the folder's entry of a file it created. Raises
// EInOutError when opening, writing, flushing or closing fails.
void appendToFile(const std::string& path, std::string_view content,
                  int unfollowedNames = kFollowLinks);

} // namespace tarabus
