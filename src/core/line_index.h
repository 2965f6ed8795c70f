#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarabus {

// Where the lines of a long text start, kept sparse so that the index of a
// text of gigabytes stays a few megabytes: a checkpoint is kept at every
// rowsPerCheckpoint-th line and at the first line that starts
// bytesPerCheckpoint or more after the previous checkpoint. Every other line
// start therefore lies less than bytesPerCheckpoint after its checkpoint.
// Lines end at LF; the text is read front to back in pieces of any size.
class LineIndex {
public:
    static constexpr std::uint64_t rowsPerCheckpoint = 64;
    static constexpr std::uint64_t bytesPerCheckpoint = 64 * 1024;

    struct Checkpoint {
        std::uint64_t row = 0;
        std::uint64_t offset = 0; // where that row starts
    };

    // The next bytes of the text, following those scanned before.
    void scan(std::string_view bytes);

    std::uint64_t scannedBytes() const { return m_scanned; }
    // Lines whose LF has been scanned.
    std::uint64_t completeLines() const { return m_completeLines; }
    // The lines of the text scanned so far, as if it ended there: a last
    // line without LF counts, an empty text is one empty line.
    std::uint64_t lineCount() const;
    // The line with the most bytes so far (the first of equals) and its length.
    std::uint64_t longestLineRow() const;
    std::uint64_t longestLineLength() const;

    // The last checkpoint at or before `row`.
    Checkpoint checkpointFor(std::uint64_t row) const;

private:
    void lineStartsAt(std::uint64_t offset);
    void noteLineLength(std::uint64_t row, std::uint64_t length);

    std::vector<Checkpoint> m_checkpoints{Checkpoint{}};
    std::uint64_t m_scanned = 0;
    std::uint64_t m_completeLines = 0;
    std::uint64_t m_lastLineStart = 0;
    std::uint64_t m_longestRow = 0;
    std::uint64_t m_longestLength = 0;
};

} // namespace tarabus
