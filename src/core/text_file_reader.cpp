/*
 * Feeds the reader's inline methods from a file descriptor through one fixed buffer. The bytes
 * between m_next and m_end are those not yet read; a refill overwrites the buffer from its start,
 * so it may come only when they are used up, and it ends the life of earlier views from
 * buffered().
 */
#include "core/text_file_reader.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <cerrno>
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

int TextFileReader::open(const std::string& path, int unfollowedNames) {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    const OpenedFile file = openForReading(path, unfollowedNames);
    m_fd = file.fd;
    m_next = m_end = m_buffer.get();
    m_exhausted = false;
    return file.errorCode;
}

bool TextFileReader::refill() {
    if (m_fd < 0 || m_exhausted) {
        return false;
    }
    ssize_t count = 0;
    // A signal may interrupt the read before it delivers anything; that is tried again, not
    // reported as an error.
    do {
        count = ::read(m_fd, m_buffer.get(), kBufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw EInOutError(fileErrorFromErrno(errno));
    }
    m_next = m_buffer.get();
    m_end = m_next + count;
    // Once set, no further read is tried until the next open.
    m_exhausted = count == 0;
    return !m_exhausted;
}

} // namespace tarabus
