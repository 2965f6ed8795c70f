#pragma once

#include "core/line_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarabus {

// Random access to the bytes of a text, such as a file read with pread(). A
// source may hold fewer bytes than the index has seen (a file cut short
// meanwhile): it then returns fewer bytes than asked, down to none.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to `size` bytes from `offset` to `into`; returns how many.
    virtual std::size_t readAt(std::uint64_t offset, char* into, std::size_t size) = 0;
};

// Cuts single lines out of a text through its LineIndex. Finding a line
// reads less than LineIndex::bytesPerCheckpoint before it, whatever the
// text's size, in a few reads that grow from a short one; a line's end is
// the next checkpoint when the next line has one, so a line of any length
// costs no more to find than a short one.
class LineReader {
public:
    struct Span {
        std::uint64_t start = 0;
        std::uint64_t end = 0; // past the last byte, without the CR LF or LF
    };

    LineReader(const LineIndex& index, ByteSource& source) : m_index(index), m_source(source) {}

    // Line `row` (below index.lineCount()) of the text scanned so far.
    Span span(std::uint64_t row);
    // The line's first `maxBytes` bytes, or all of it when shorter.
    std::string text(std::uint64_t row, std::size_t maxBytes);

private:
    static constexpr std::size_t kReadSize = 16 * 1024;

    std::uint64_t lineStart(std::uint64_t row);
    // The position after the `count`-th LF from `offset`; the end of the
    // scanned text (or of what the source still holds) when there are fewer.
    std::uint64_t afterLineFeeds(std::uint64_t offset, std::uint64_t count);
    bool endsWithCarriageReturn(const Span& span);

    const LineIndex& m_index;
    ByteSource& m_source;
    std::array<char, kReadSize> m_buffer; // only the bytes the source gives are looked at
};

} // namespace tarabus
