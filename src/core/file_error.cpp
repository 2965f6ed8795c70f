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
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
        return kDiskFull;
    case EBADF:
        return kFileNotOpen;
    default:
        return kOtherErrorBase + errnoValue;
    }
}

int writeAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? fileErrorFromErrno(errno) : kDiskFull;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int fileErrorFromErrno(int errnoValue, const std::string& path) {
    if (errnoValue == ENOENT && !parentFolderExists(path)) {
        return kPathNotFound;
    }
    return fileErrorFromErrno(errnoValue);
}

} // namespace tarabus
