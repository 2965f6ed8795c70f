#include "text_file_reader.h"

#include "file_error.h"
#include "in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

TextFileReader::TextFileReader() : m_buffer(new char[kBufferSize]) {}

TextFileReader::~TextFileReader() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int TextFileReader::open(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        return fileErrorFromErrno(errno, path);
    }
    struct stat info {};
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(m_fd); // a folder where the file should be cannot be read as text
        m_fd = -1;
        return kAccessDenied;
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

void TextFileReader::skipToEither(char first, char second) {
    while (!atEnd()) {
        for (const char* p = m_next; p != m_end; ++p) {
            const char byte = *p;
            if (byte == first || byte == second || byte == kEndOfFile) {
                m_next = p;
                return;
            }
        }
        m_next = m_end;
    }
}

} // namespace tarabus
