/*
 * Translates errno values into the program's file error codes and writes byte ranges completely.
 * Both public writers go through writeCounting, which counts the bytes that reached the file;
 * appendAllOrNothing uses that count to decide whether to undo a partial write. The overload
 * taking a path refines only the missing-file case and leaves the rest to the plain one.
 */
#include "core/file_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

bool parentFolderExists(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return true; // relative to the working folder, which exists
    }
    // For "/a.ini" the slash is at 0 and cutting there would leave an empty name, so the root is
    // named outright.
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// As writeAllBytes; `written` counts the bytes that reached the file.
int writeCounting(int fd, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        // An interrupted write transferred nothing, so the same range is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes counts as a full disk; trying again could loop forever.
        if (count <= 0) {
            return count < 0 ? fileErrorFromErrno(errno) : kDiskFull;
        }
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

} // namespace

int fileErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return kPathNotFound;
    case EMFILE:
    case ENFILE:
        return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDiskFull;
    case EBADF:
        return kFileNotOpen;
    default:
        return kOtherErrorBase + errnoValue;
    }
}

int writeAllBytes(int fd, std::string_view bytes) {
    std::size_t written = 0;
    return writeCounting(fd, bytes, written);
}

int appendAllOrNothing(int fd, std::string_view bytes) {
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        return fileErrorFromErrno(errno);
    }
    std::size_t written = 0;
    const int error = writeCounting(fd, bytes, written);
    struct stat after {};
    // The length must have grown by exactly the bytes written here: 100 before and 30 written must
    // give 130, otherwise cutting could remove another writer's data.
    if (error != 0 && written > 0 && S_ISREG(before.st_mode) && ::fstat(fd, &after) == 0 &&
        after.st_size == before.st_size + static_cast<off_t>(written)) {
        ::ftruncate(fd, before.st_size);
    }
    return error;
}

int fileErrorFromErrno(int errnoValue, const std::string& path) {
    if (errnoValue == ENOENT && !parentFolderExists(path)) {
        return kPathNotFound;
    }
    return fileErrorFromErrno(errnoValue);
}

} // namespace tarabus
