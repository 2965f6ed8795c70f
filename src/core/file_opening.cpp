#include "core/file_opening.h"

#include "core/file_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarabus {
namespace {

// Folders are opened only to reach their entries, which needs no permission
// to list them.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
// No opening waits for a peer: a named pipe without one fails at once, and a
// regular file is not affected; the descriptor is made blocking again after
// the check.
constexpr int kFileFlags = O_NONBLOCK | O_CLOEXEC;

bool isLink(int folderFd, const std::string& name) {
    struct stat info {};
    return ::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(info.st_mode);
}

// The code of a failed opening of the entry `name` of an open folder.
int entryError(int errnoValue, int folderFd, const std::string& name, bool isFile) {
    if ((errnoValue == ELOOP || errnoValue == ENOTDIR) && isLink(folderFd, name)) {
        return kAccessDenied; // a link where none may be
    }
    if (errnoValue == ENOENT) {
        return isFile ? kFileNotFound : kPathNotFound;
    }
    if (errnoValue == ENOTDIR) {
        return kPathNotFound;
    }
    return errnoValue == ENXIO ? kAccessDenied : fileErrorFromErrno(errnoValue);
}

// Keeps the descriptor when it is of a kind the caller takes, blocking again.
OpenedFile accepted(int fd, bool regularOnly) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int errorCode = fileErrorFromErrno(errno);
        ::close(fd);
        return {-1, errorCode};
    }
    const bool mayWait = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
    if (regularOnly ? !S_ISREG(info.st_mode) : mayWait || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {-1, kAccessDenied};
    }
    if (S_ISREG(info.st_mode)) { // the flag has no effect on a regular file
        return {fd, 0, true, static_cast<std::size_t>(info.st_size)};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int errorCode = fileErrorFromErrno(errno);
        ::close(fd);
        return {-1, errorCode};
    }
    return {fd, 0};
}

OpenedFile openEntry(int folderFd, const std::string& name, int flags, bool regularOnly) {
    const int fd = ::openat(folderFd, name.c_str(), flags | kFileFlags | O_NOFOLLOW, 0666);
    if (fd < 0) {
        return {-1, entryError(errno, folderFd, name, true)};
    }
    return accepted(fd, regularOnly);
}

// The path cut into the part where links are followed and the names after it.
struct SplitPath {
    std::string leading;
    std::vector<std::string> names; // the last is the file's
};

SplitPath splitPath(const std::string& path, int lastNames) {
    std::size_t end = path.size(); // the names are cut off from the end
    std::vector<std::string> names;
    while (static_cast<int>(names.size()) < lastNames && !(end == 1 && path.front() == '/')) {
        const auto slash = end == 0 ? std::string::npos : path.find_last_of('/', end - 1);
        if (slash == std::string::npos) {
            names.push_back(path.substr(0, end));
            end = std::string::npos;
            break;
        }
        names.push_back(path.substr(slash + 1, end - slash - 1));
        end = slash == 0 ? 1 : slash;
    }
    std::reverse(names.begin(), names.end());
    return {end == std::string::npos ? std::string(".") : path.substr(0, end), std::move(names)};
}

OpenedFile openFile(const std::string& path, int flags, int unfollowedNames, bool regularOnly) {
    if (unfollowedNames == kFollowLinks) {
        const int fd = ::open(path.c_str(), flags | kFileFlags, 0666);
        if (fd < 0) {
            return {-1, errno == ENXIO ? kAccessDenied : fileErrorFromErrno(errno, path)};
        }
        return accepted(fd, regularOnly);
    }
    std::string name;
    const OpenedFile folder = openFolderOf(path, unfollowedNames, name);
    if (folder.fd < 0) {
        return folder;
    }
    const OpenedFile file = openEntry(folder.fd, name, flags, regularOnly);
    ::close(folder.fd);
    return file;
}

} // namespace

OpenedFile openFolderOf(const std::string& path, int unfollowedNames, std::string& fileName) {
    SplitPath split = splitPath(path, unfollowedNames < 1 ? 1 : unfollowedNames);
    fileName = split.names.back();
    split.names.pop_back();
    int fd = ::open(split.leading.c_str(), kFolderFlags);
    if (fd < 0) {
        const int errnoValue = errno;
        return {-1, errnoValue == ENOENT || errnoValue == ENOTDIR ? kPathNotFound
                                                                  : fileErrorFromErrno(errnoValue)};
    }
    for (const auto& name : split.names) {
        const int inner = ::openat(fd, name.c_str(), kFolderFlags | O_NOFOLLOW);
        if (inner < 0) {
            const int errorCode = entryError(errno, fd, name, false);
            ::close(fd);
            return {-1, errorCode};
        }
        ::close(fd);
        fd = inner;
    }
    return {fd, 0};
}

OpenedFile openForReading(const std::string& path, int unfollowedNames) {
    return openFile(path, O_RDONLY, unfollowedNames, true);
}

OpenedFile openForWriting(const std::string& path, int flags, int unfollowedNames) {
    return openFile(path, O_WRONLY | flags, unfollowedNames, false);
}

OpenedFile openInFolderForWriting(int folderFd, const std::string& name, int flags) {
    return openEntry(folderFd, name, O_WRONLY | flags, false);
}

} // namespace tarabus
