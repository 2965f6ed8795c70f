/*
 * Copies spans of a text to a sink with CR LF turned into LF, one block at a time. run reads each
 * span block by block and gives the bytes to appendLines, which carries a CR at a block's end over
 * to the next block in a flag that starts afresh with each span. The last sink call hands over
 * what no block took along, such as a held CR.
 */
#include "core/line_copy.h"

#include <algorithm>
#include <string>

namespace tarabus {
namespace {

// Appends `bytes` to `out` with the CR of each CR LF dropped. A CR at the end
// of `bytes` is held back until the next bytes show whether an LF follows.
void appendLines(std::string_view bytes, bool& heldCarriageReturn, std::string& out) {
    if (bytes.empty()) {
        return;
    }
    // With a CR held, a next block "\nab" drops it, while "ab" proves it a lone CR that belongs to
    // the text.
    if (heldCarriageReturn && bytes.front() != '\n') {
        out += '\r';
    }
    heldCarriageReturn = false;
    std::size_t from = 0;
    for (std::size_t lineFeed = 0; (lineFeed = bytes.find('\n', from)) != bytes.npos;
         from = lineFeed + 1) {
        const bool crLf = lineFeed > from && bytes[lineFeed - 1] == '\r';
        out.append(bytes.substr(from, lineFeed - from - (crLf ? 1 : 0)));
        out += '\n';
    }
    std::string_view rest = bytes.substr(from);
    if (!rest.empty() && rest.back() == '\r') {
        heldCarriageReturn = true;
        rest.remove_suffix(1);
    }
    out.append(rest);
}

} // namespace

LineCopy::LineCopy(std::vector<LineReader::Span> spans) : m_spans(std::move(spans)) {
    for (const LineReader::Span& span : m_spans) {
        m_maxSize += span.end - span.start;
    }
    // Two spans of 5 and 2 bytes give 5 + 2 + 1 = 8; without the check for no spans, 0 - 1 would
    // wrap.
    m_maxSize += m_spans.empty() ? 0 : m_spans.size() - 1;
}

bool LineCopy::run(ByteSource& source, const Sink& sink) const {
    std::string block(blockBytes, '\0');
    std::string out;
    out.reserve(blockBytes + 1);
    for (auto span = m_spans.begin(); span != m_spans.end(); ++span) {
        if (span != m_spans.begin()) {
            out += '\n';
        }
        bool heldCarriageReturn = false;
        for (std::uint64_t at = span->start; at < span->end;) {
            const auto wanted =
                static_cast<std::size_t>(std::min<std::uint64_t>(blockBytes, span->end - at));
            const std::size_t got = source.readAt(at, block.data(), wanted);
            appendLines(std::string_view(block.data(), got), heldCarriageReturn, out);
            if (!sink(out)) {
                return false;
            }
            out.clear();
            // An empty read must end the span, or `at` would never move on.
            at = got == 0 ? span->end : at + got;
        }
        if (heldCarriageReturn) {
            out += '\r';
        }
    }
    return sink(out);
}

} // namespace tarabus
