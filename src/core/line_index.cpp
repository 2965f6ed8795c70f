/*
 * Records line starts while a text streams through scan(), and answers lookups from the sparse
 * checkpoints. A line may be split between pieces at any byte, because m_lastLineStart carries its
 * start over to the next call. The unfinished line at the end is left out of the stored maximum
 * and compared with it on each query.
 */
#include "core/line_index.h"

#include <algorithm>
#include <cstring>

namespace tarabus {

void LineIndex::scan(std::string_view bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* position = begin; position != end;) {
        const auto* lineFeed = static_cast<const char*>(
            std::memchr(position, '\n', static_cast<std::size_t>(end - position)));
        if (lineFeed == nullptr) {
            break;
        }
        // Offsets count from the start of the whole text: with 100 bytes scanned before, an LF at
        // index 5 ends its line at 105 and the next starts at 106.
        const std::uint64_t lineEnd = m_scanned + static_cast<std::uint64_t>(lineFeed - begin);
        noteLineLength(m_completeLines, lineEnd - m_lastLineStart);
        // Must precede lineStartsAt(), which takes the count as the new line's row.
        ++m_completeLines;
        lineStartsAt(lineEnd + 1);
        position = lineFeed + 1;
    }
    m_scanned += bytes.size();
}

std::uint64_t LineIndex::lineCount() const {
    const bool unfinishedLastLine = m_lastLineStart < m_scanned || m_completeLines == 0;
    return m_completeLines + (unfinishedLastLine ? 1 : 0);
}

std::uint64_t LineIndex::longestLineRow() const {
    // The strict comparison keeps the earlier row when lengths are equal.
    return m_scanned - m_lastLineStart > m_longestLength ? m_completeLines : m_longestRow;
}

std::uint64_t LineIndex::longestLineLength() const {
    return std::max(m_longestLength, m_scanned - m_lastLineStart);
}

LineIndex::Checkpoint LineIndex::checkpointFor(std::uint64_t row) const {
    const auto after = std::upper_bound(
        m_checkpoints.begin(), m_checkpoints.end(), row,
        [](std::uint64_t wanted, const Checkpoint& checkpoint) { return wanted < checkpoint.row; });
    // The initial checkpoint for row 0 ensures that there is one before `after`.
    return *(after - 1);
}

void LineIndex::lineStartsAt(std::uint64_t offset) {
    m_lastLineStart = offset;
    // This reference may dangle once push_back() has run.
    const Checkpoint& previous = m_checkpoints.back();
    if (m_completeLines % rowsPerCheckpoint == 0 ||
        offset - previous.offset >= bytesPerCheckpoint) {
        m_checkpoints.push_back(Checkpoint{m_completeLines, offset});
    }
}

void LineIndex::noteLineLength(std::uint64_t row, std::uint64_t length) {
    if (length > m_longestLength) {
        m_longestLength = length;
        m_longestRow = row;
    }
}

} // namespace tarabus
