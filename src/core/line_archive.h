#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus {

// A long list of text lines at the cost of their bytes and one LF each: the
// lines are kept in blocks of about chunkBytes, so the list grows without
// copying what it holds and without spare room beyond the last block. A line
// is found through its block and a scan of at most that block.
class LineArchive {
public:
    static constexpr std::size_t chunkBytes = 64 * 1024;

    std::size_t size() const { return m_lineCount; }
    bool empty() const { return m_lineCount == 0; }

    // `line` holds no LF.
    void append(std::string_view line);
    // Line `number`, below size().
    std::string_view line(std::size_t number) const;
    // Removes the last min(count, size()) lines and returns them, in order.
    std::vector<std::string> takeLast(std::size_t count);
    void clear();

private:
    struct Chunk {
        std::size_t firstLine = 0;
        std::size_t lines = 0;
        std::string bytes; // each line followed by LF
    };

    const Chunk& chunkOf(std::size_t number) const;
    std::string takeLastLine();

    std::vector<Chunk> m_chunks;
    std::size_t m_lineCount = 0;
};

} // namespace tarabus
