#include "core/text_file_reader.h"

#include "core/file_error.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

int openForReading(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return fileErrorFromErrno(errno, path);
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return kAccessDenied;
    }
    return 0;
}

TextFileReader::TextFileReader() : m_buffer(new char[kBufferSize]) {}

TextFileReader::~TextFileReader() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int TextFileReader::open(const std::string& path) {
    if (const int error = openForReading(path, m_fd); error != 0) {
        return error;
    }
    m_next = m_end = m_buffer.get();
    m_exhausted = false;
    return 0;
}

bool TextFileReader::refill() {
    if (m_fd < 0 || m_exhausted) {
        return false;
    }
    ssize_t count = 0;
    do {
        count = ::read(m_fd, m_buffer.get(), kBufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw EInOutError(fileErrorFromErrno(errno));
    }
    m_next = m_buffer.get();
    m_end = m_next + count;
    m_exhausted = count == 0;
    return !m_exhausted;
}

} // namespace tarabus
