/*
 * Tries to create the folder first and looks at what stands there only when the name is taken.
 */
#include "core/make_folder.h"

#include "core/file_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace tarabus {

int makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) {
        return 0;
    }
    const int errnoValue = errno;
    if (errnoValue != EEXIST) {
        return fileErrorFromErrno(errnoValue, path);
    }
    // lstat() reports a link itself, so even a link to a folder fails S_ISDIR.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : kAccessDenied;
}

} // namespace tarabus
