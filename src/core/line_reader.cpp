/*
 * Finds a line by taking the nearest checkpoint from the index and walking LF by LF through the
 * source. span() turns two such starts into a range without its line end, and text() reads the
 * bytes of that range. The bounds come from what the index has scanned, not from the source's
 * present size.
 */
#include "core/line_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarabus {
namespace {

constexpr std::size_t kReadSize = 16 * 1024;

} // namespace

LineReader::Span LineReader::span(std::uint64_t row) {
    Span line;
    line.start = lineStart(row);
    if (row < m_index.completeLines()) {
        line.end = std::max(line.start, lineStart(row + 1) - 1);
    } else {
        line.end = m_index.scannedBytes();
    }
    // Tested after the LF is cut off: "ab\r\n" at offset 0 first ends at 3, then at 2.
    if (endsWithCarriageReturn(line)) {
        --line.end;
    }
    return line;
}

std::string LineReader::text(std::uint64_t row, std::size_t maxBytes) {
    const Span line = span(row);
    std::string bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(line.end - line.start, maxBytes)), '\0');
    // A source cut short returns fewer bytes; the filler NULs beyond them are dropped.
    bytes.resize(m_source.readAt(line.start, bytes.data(), bytes.size()));
    return bytes;
}

std::uint64_t LineReader::lineStart(std::uint64_t row) {
    const LineIndex::Checkpoint checkpoint = m_index.checkpointFor(row);
    std::uint64_t start = checkpoint.offset;
    // Every 64th row has a checkpoint, so at most 63 LFs are passed.
    for (std::uint64_t current = checkpoint.row; current < row; ++current) {
        start = afterNextLineFeed(start);
    }
    return std::min(start, m_index.scannedBytes());
}

std::uint64_t LineReader::afterNextLineFeed(std::uint64_t offset) {
    std::array<char, kReadSize> buffer{};
    while (offset < m_index.scannedBytes()) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(buffer.size(), m_index.scannedBytes() - offset));
        const std::size_t got = m_source.readAt(offset, buffer.data(), wanted);
        // The source ended before the scanned size; without this return the offset would stand
        // still and the loop never finish.
        if (got == 0) {
            return offset;
        }
        if (const void* lineFeed = std::memchr(buffer.data(), '\n', got)) {
            return offset +
                   static_cast<std::uint64_t>(static_cast<const char*>(lineFeed) - buffer.data()) +
                   1;
        }
        offset += got;
    }
    return offset;
}

bool LineReader::endsWithCarriageReturn(const Span& line) {
    char last = 0;
    return line.end > line.start && m_source.readAt(line.end - 1, &last, 1) == 1 && last == '\r';
}

} // namespace tarabus
