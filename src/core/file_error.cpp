#include "file_error.h"

#include <cerrno>
#include <sys/stat.h>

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

int fileErrorFromErrno(int errnoValue, const std::string& path) {
    if (errnoValue == ENOENT && !parentFolderExists(path)) {
        return kPathNotFound;
    }
    return fileErrorFromErrno(errnoValue);
}

} // namespace tarabus
