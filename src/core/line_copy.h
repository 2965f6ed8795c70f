#pragma once

#include "core/line_reader.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tarabus {

// Copies runs of whole lines of a text in one pass over it: each span (from
// the start of a run's first line to the end of its last, as LineReader
// gives them) in order, with the CR of each CR LF inside a span dropped and
// one LF between spans, so that every line comes out followed by LF but the
// last. The text is read front to back in blocks of blockBytes, and what a
// block gives is handed to the sink at once; the sink returns false to stop
// the copy. A source that holds fewer bytes than a span ends that span early.
class LineCopy {
public:
    static constexpr std::size_t blockBytes = 1 << 20;
    using Sink = std::function<bool(std::string_view)>;

    explicit LineCopy(std::vector<LineReader::Span> spans);

    // The most bytes the copy gives: the spans and the LF between them.
    std::uint64_t maxSize() const { return m_maxSize; }
    // Copies everything through `sink`; false when the sink stopped it.
    bool run(ByteSource& source, const Sink& sink) const;

private:
    std::vector<LineReader::Span> m_spans;
    std::uint64_t m_maxSize = 0;
};

} // namespace tarabus
