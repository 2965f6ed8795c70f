#include "core/text_file_reader.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace tarabus {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Non-zero when one of the eight bytes of `word` equals `byte`.
std::uint64_t containsByte(std::uint64_t word, char byte) {
    const std::uint64_t differences = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (differences - kOnes) & ~differences & kHighBits;
}

// The first of the three bytes in [begin, end), or end. Eight bytes are
// tested at a time: most of a dictionary is answer text without markers.
const char* findAnyOf(const char* begin, const char* end, char a, char b, char c) {
    const char* p = begin;
    for (std::uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if (containsByte(word, a) | containsByte(word, b) | containsByte(word, c)) {
            break;
        }
    }
    for (; p != end; ++p) {
        if (*p == a || *p == b || *p == c) {
            return p;
        }
    }
    return end;
}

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
        m_next = findAnyOf(m_next, m_end, first, second, kEndOfFile);
        if (m_next != m_end) {
            return;
        }
    }
}

} // namespace tarabus
