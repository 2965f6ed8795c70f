// Arbitrary log bytes, fed to the log viewer's line index in pieces whose size
// comes from the input. Every line read back through the sparse index is the
// line a plain split finds, and a bounded read of one line, with the row and
// the bound taken from the input, is that line's beginning.
#include "core/line_index.h"
#include "core/line_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

class InputSource : public tarabus::ByteSource {
public:
    explicit InputSource(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t size) override {
        if (offset >= m_bytes.size()) {
            return 0;
        }
        const std::size_t got = std::min<std::size_t>(size, m_bytes.size() - offset);
        std::copy_n(m_bytes.data() + offset, got, into);
        return got;
    }

private:
    std::string_view m_bytes;
};

std::string_view withoutCarriageReturn(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

} // namespace

// Input: one byte for the piece size, then the log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = data[0] + 1u;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    tarabus::LineIndex index;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        index.scan(text.substr(at, piece));
    }
    InputSource source(text);
    tarabus::LineReader reader(index, source);
    const std::uint64_t boundedRow = data[0] % index.lineCount();
    const std::size_t bound = data[0] % 8;
    std::size_t start = 0;
    for (std::uint64_t row = 0; row < index.lineCount(); ++row) {
        const std::size_t lineFeed = text.find('\n', start);
        const std::string_view line = withoutCarriageReturn(text.substr(
            start, lineFeed == std::string_view::npos ? std::string_view::npos : lineFeed - start));
        if (reader.text(row, std::string_view::npos) != line ||
            (row == boundedRow && reader.text(row, bound) != line.substr(0, bound))) {
            std::abort();
        }
        start = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
    }
    if (start != text.size()) {
        std::abort();
    }
    return 0;
}
