#pragma once

#include "core/file_opening.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tarabus {

// Reads a text file byte by byte through a buffer of its own, the way the
// program's text files are read: a Ctrl+Z byte counts as the end of the file,
// a line ends at its CR, and reading at the end yields Ctrl+Z without moving.
// A read error in the middle of the file raises EInOutError.
class TextFileReader {
public:
    static constexpr char kEndOfFile = 26;

    TextFileReader();
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // 0 when the file is open for reading, otherwise its file error code;
    // anything but a regular file is refused at once (see openForReading).
    int open(const std::string& path, int unfollowedNames = kFollowLinks);

    bool atEnd() {
        if (m_next == m_end && !refill()) {
            return true;
        }
        return *m_next == kEndOfFile;
    }

    bool atLineEnd() { return atEnd() || *m_next == '\r'; }

    char read() { return atEnd() ? kEndOfFile : *m_next++; }

    // The bytes read ahead into the buffer, refilled when it is empty; empty at
    // the end of the file. A Ctrl+Z among them is still the end: the caller
    // stops there. Bulk readers look at these and then consume what they took.
    std::string_view buffered() {
        if (m_next == m_end) {
            refill();
        }
        return std::string_view(m_next, static_cast<std::size_t>(m_end - m_next));
    }
    void consume(std::size_t count) { m_next += count; }

private:
    bool refill();

    int m_fd = -1;
    bool m_exhausted = false; // the last read met the end of the file
    std::unique_ptr<char[]> m_buffer;
    const char* m_next = nullptr;
    const char* m_end = nullptr;
};

} // namespace tarabus
