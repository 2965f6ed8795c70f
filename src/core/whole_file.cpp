#include "core/whole_file.h"

#include "core/file_error.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

int closeFile(int fd) {
    return ::close(fd) == 0 ? 0 : fileErrorFromErrno(errno);
}

// Creates a file beside `path` under a name that no other file has, with the
// permission bits a new file usually gets; its descriptor, or -1 with errno.
int createSibling(const std::string& path, std::string& siblingPath) {
    static unsigned counter = 0;
    for (int attempt = 0;; ++attempt) {
        siblingPath = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 100) {
            return fd;
        }
    }
}

// Writes `content` into the fresh file `fd`, gives it the permission bits of
// the file it is to replace, if any, and makes it durable; 0 or the file error
// code. The file is closed in every case.
int fillNewFile(int fd, std::string_view content, const std::string& replacedPath) {
    int error = writeAllBytes(fd, content);
    struct stat replaced {};
    if (error == 0 && ::stat(replacedPath.c_str(), &replaced) == 0 &&
        ::fchmod(fd, replaced.st_mode & 07777) != 0) {
        error = fileErrorFromErrno(errno);
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = fileErrorFromErrno(errno);
    }
    const int closeError = closeFile(fd);
    return error != 0 ? error : closeError;
}

} // namespace

int readWholeFile(const std::string& path, std::string& content) {
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return fileErrorFromErrno(errno, path);
    }
    char buffer[64 * 1024];
    int error = 0;
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            error = count < 0 ? fileErrorFromErrno(errno) : 0;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (error != 0) {
        content.clear();
    }
    return error;
}

void replaceWholeFile(const std::string& path, std::string_view content) {
    std::string newPath;
    const int fd = createSibling(path, newPath);
    if (fd < 0) {
        throw EInOutError(fileErrorFromErrno(errno, path));
    }
    int error = fillNewFile(fd, content, path);
    if (error == 0 && ::rename(newPath.c_str(), path.c_str()) != 0) {
        error = fileErrorFromErrno(errno, path);
    }
    if (error != 0) {
        ::unlink(newPath.c_str());
        throw EInOutError(error);
    }
}

void appendToFile(const std::string& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw EInOutError(fileErrorFromErrno(errno, path));
    }
    const int error = writeAllBytes(fd, content);
    const int closeError = closeFile(fd);
    if (error != 0 || closeError != 0) {
        throw EInOutError(error != 0 ? error : closeError);
    }
}

} // namespace tarabus
