/*
 * Keeps lines back to back in byte blocks, each line closed by an LF that also serves as its
 * boundary. Appending fills the last block; reading finds the block by binary search on firstLine
 * and then counts LFs; taking lines off works backwards from the end. A block is removed with its
 * last line, so every stored block holds at least one.
 */
#include "core/line_archive.h"

#include <algorithm>
#include <cstring>

namespace tarabus {

void LineArchive::append(std::string_view line) {
    // The reserved capacity is the block's limit, so appending never reallocates its bytes. A line
    // of 70000 bytes gets a block of its own with room for 70001.
    if (m_chunks.empty() ||
        m_chunks.back().bytes.size() + line.size() + 1 > m_chunks.back().bytes.capacity()) {
        Chunk chunk;
        chunk.firstLine = m_lineCount;
        chunk.bytes.reserve(std::max(chunkBytes, line.size() + 1));
        m_chunks.push_back(std::move(chunk));
    }
    Chunk& last = m_chunks.back();
    last.bytes.append(line);
    last.bytes.push_back('\n');
    ++last.lines;
    ++m_lineCount;
}

std::string_view LineArchive::line(std::size_t number) const {
    const Chunk& chunk = chunkOf(number);
    const char* start = chunk.bytes.data();
    for (std::size_t skipped = chunk.firstLine; skipped < number; ++skipped) {
        start = static_cast<const char*>(
                    std::memchr(start, '\n', chunk.bytes.data() + chunk.bytes.size() - start)) +
                1;
    }
    const auto* end = static_cast<const char*>(
        std::memchr(start, '\n', chunk.bytes.data() + chunk.bytes.size() - start));
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

std::vector<std::string> LineArchive::takeLast(std::size_t count) {
    std::vector<std::string> lines(std::min(count, m_lineCount));
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        *line = takeLastLine();
    }
    return lines;
}

void LineArchive::clear() {
    m_chunks.clear();
    m_lineCount = 0;
}

const LineArchive::Chunk& LineArchive::chunkOf(std::size_t number) const {
    const auto after = std::upper_bound(
        m_chunks.begin(), m_chunks.end(), number,
        [](std::size_t wanted, const Chunk& chunk) { return wanted < chunk.firstLine; });
    return *(after - 1);
}

std::string LineArchive::takeLastLine() {
    Chunk& last = m_chunks.back();
    // The last byte is the LF of the line being taken, so the search starts before it: in
    // "ab\ncd\n" it runs back from index 4, finds 2, and "cd" starts at 3. A block of one byte
    // holds a single empty line, and size - 2 would wrap.
    const std::size_t previousEnd =
        last.bytes.size() < 2 ? std::string::npos : last.bytes.rfind('\n', last.bytes.size() - 2);
    const std::size_t start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
    std::string line = last.bytes.substr(start, last.bytes.size() - 1 - start);
    last.bytes.resize(start);
    --last.lines;
    --m_lineCount;
    if (last.lines == 0) {
        m_chunks.pop_back();
    }
    return line;
}

} // namespace tarabus
