/*
 * Finds the bounds of a line by going to the index's checkpoint before it and counting line feeds
 * from there. span combines lineStart, afterLineFeeds and the check for a CR, and text reads the
 * bytes that span has bounded. Positions never pass what the index has scanned, even if the source
 * holds more by now. Searches share one buffer, so what it holds is good only within a single
 * search.
 */
#include "core/line_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarabus {
namespace {

// Line feeds are looked for in a short read first, since most lines are
// short; each further read doubles, up to kReadSize.
constexpr std::size_t kFirstReadSize = 256;

} // namespace

LineReader::Span LineReader::span(std::uint64_t row) {
    Span line;
    line.start = lineStart(row);
    if (row < m_index.completeLines()) {
        // A line without a checkpoint after it is shorter than bytesPerCheckpoint.
        const LineIndex::Checkpoint next = m_index.checkpointFor(row + 1);
        // The byte before the next line's start is this line's LF: with starts at 100 and 108 the
        // end is 107, and a CR at 106 then lowers it to 106.
        const std::uint64_t nextStart =
            next.row == row + 1 ? next.offset : afterLineFeeds(line.start, 1);
        line.end = std::max(line.start, nextStart - 1);
    } else {
        line.end = m_index.scannedBytes();
    }
    if (endsWithCarriageReturn(line)) {
        --line.end;
    }
    return line;
}

std::string LineReader::text(std::uint64_t row, std::size_t maxBytes) {
    const Span line = span(row);
    std::string bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(line.end - line.start, maxBytes)), '\0');
    // Cuts the string to what the source gave, so that a shortened file adds no NUL bytes.
    bytes.resize(m_source.readAt(line.start, bytes.data(), bytes.size()));
    return bytes;
}

std::uint64_t LineReader::lineStart(std::uint64_t row) {
    const LineIndex::Checkpoint checkpoint = m_index.checkpointFor(row);
    // For row 70 with its checkpoint at row 64, six line feeds are passed.
    return afterLineFeeds(checkpoint.offset, row - checkpoint.row);
}

std::uint64_t LineReader::afterLineFeeds(std::uint64_t offset, std::uint64_t count) {
    const std::uint64_t end = m_index.scannedBytes();
    for (std::size_t readSize = kFirstReadSize; count > 0 && offset < end;
         readSize = std::min(2 * readSize, kReadSize)) {
        const std::size_t got = m_source.readAt(
            offset, m_buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(readSize, end - offset)));
        if (got == 0) {
            break;
        }
        const char* position = m_buffer.data();
        const char* const filled = position + got;
        while (count > 0) {
            const auto* lineFeed = static_cast<const char*>(
                std::memchr(position, '\n', static_cast<std::size_t>(filled - position)));
            if (lineFeed == nullptr) {
                break;
            }
            position = lineFeed + 1;
            --count;
        }
        // After the last LF wanted, only the bytes through it count: two line feeds from offset
        // 100 in "ab\ncd\ne" give 106. Otherwise the whole piece is passed.
        offset += count == 0 ? static_cast<std::uint64_t>(position - m_buffer.data()) : got;
    }
    return std::min(offset, end);
}

bool LineReader::endsWithCarriageReturn(const Span& line) {
    char last = 0;
    return line.end > line.start && m_source.readAt(line.end - 1, &last, 1) == 1 && last == '\r';
}

} // namespace tarabus
