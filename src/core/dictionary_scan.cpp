#include "core/dictionary_scan.h"

#include "core/alternative_skip.h"
#include "core/byte_search.h"
#include "core/wide_readers.h"

#include <array>

namespace tarabus {
namespace {

using byte_search::findFirstOf;

constexpr char kEndOfFile = 26; // Ctrl+Z ends the text wherever it stands

// The encoding decides how a line ends. Code page 1250 text ends its lines at
// a CR; UTF-8 text also at an LF without a CR before it, which its conversion
// makes CR LF.
template <TextEncoding Encoding> struct Lines;

template <> struct Lines<TextEncoding::Cp1250> {
    // The first "&", line end or end of file from `p` on.
    static const char* alternativeEnd(const char* p, const char* end) {
        return findFirstOf<'&', '\r', kEndOfFile>(p, end);
    }
    static const char* lineEnd(const char* p, const char* end) {
        return findFirstOf<'\r', kEndOfFile>(p, end);
    }
    // Whether the byte at p, not the first of the text, ends a line.
    static bool endsLine(const char* p) { return *p == '\r'; }
    // Most pattern lines are followed by answer lines ended with CR LF.
    static bool lineEndsJustBefore(const char* from, const char* to) {
        return to - from >= 2 && to[-1] == '\n' && to[-2] == '\r';
    }
    static std::string_view cp1250(std::string_view text, std::string&) { return text; }
    static bool mayBegin(const AlternativeMatcher& matcher, char byte) {
        return matcher.mayBeginWith(byte);
    }
    // Whether the alternative at `p`, whose first byte may begin a match,
    // may match after its second byte too.
    static bool mayGoOn(const AlternativeMatcher& matcher, const char* p, const char* end) {
        return p + 1 == end || matcher.mayBeginWith(p[0], p[1]);
    }
};

template <> struct Lines<TextEncoding::Utf8> {
    static bool endsLine(const char* p) { return *p == '\r' || (*p == '\n' && p[-1] != '\r'); }
    // An LF ends a line, or follows the CR that does.
    static bool lineEndsJustBefore(const char* from, const char* to) {
        return to - from >= 2 && to[-1] == '\n';
    }
    static const char* alternativeEnd(const char* p, const char* end) {
        while (true) {
            p = findFirstOf<'&', '\r', '\n', kEndOfFile>(p, end);
            if (p == end || *p != '\n' || endsLine(p)) {
                return p;
            }
            ++p;
        }
    }
    static const char* lineEnd(const char* p, const char* end) {
        while (true) {
            p = findFirstOf<'\r', '\n', kEndOfFile>(p, end);
            if (p == end || *p != '\n' || endsLine(p)) {
                return p;
            }
            ++p;
        }
    }
    // A byte from 128 up begins a character that only its conversion tells.
    static bool mayBegin(const AlternativeMatcher& matcher, char byte) {
        return static_cast<unsigned char>(byte) >= 0x80 || matcher.mayBeginWith(byte);
    }
    // Bytes from 128 up tell nothing before their conversion.
    static bool mayGoOn(const AlternativeMatcher& matcher, const char* p, const char* end) {
        return p + 1 == end || static_cast<unsigned char>(p[0]) >= 0x80 ||
               static_cast<unsigned char>(p[1]) >= 0x80 || matcher.mayBeginWith(p[0], p[1]);
    }
    // Pattern lines are mostly ASCII, which needs no conversion.
    static std::string_view cp1250(std::string_view text, std::string& converted) {
        const char* end = text.data() + text.size();
        if (byte_search::findFirstHighOrOneOf<>(text.data(), end) == end) {
            return text;
        }
        converted.clear();
        appendUtf8AsCp1250(text, converted);
        return converted;
    }
};

bool atEnd(const char* p, const char* end) {
    return p == end || *p == kEndOfFile;
}

// Whether a line ends in [from, to), where no Ctrl+Z stands.
template <TextEncoding Encoding> bool lineEndsBetween(const char* from, const char* to) {
    return Lines<Encoding>::lineEndsJustBefore(from, to) ||
           Lines<Encoding>::lineEnd(from, to) != to;
}

// The bytes an alternative that may match can begin with.
template <TextEncoding Encoding>
std::array<bool, 256> firstBytes(const AlternativeMatcher& matcher) {
    std::array<bool, 256> mayBegin{};
    for (int byte = 0; byte < 256; ++byte) {
        mayBegin[byte] = Lines<Encoding>::mayBegin(matcher, static_cast<char>(byte));
    }
    return mayBegin;
}

// Moves from marker to marker, and past alternatives ruled out by their first
// byte, one marker after another.
template <TextEncoding Encoding, typename MarkerCursor> class MarkerByMarker {
public:
    MarkerByMarker(const AlternativeMatcher&, const char* end) : m_markers(end), m_end(end) {}

    // The first marker from `p` on.
    const char* next(const char* p) { return m_markers.next(p); }

    // The next marker that begins an alternative: an "&", or a "#" after a
    // line end; one inside the ruled-out alternative is ignored.
    const char* afterRuledOut(const char* marker, Utf8Validation*) {
        const char* alternative = marker + 1;
        const char* next = m_markers.next(alternative + 1);
        while (!atEnd(next, m_end) && *next == '#' &&
               !lineEndsBetween<Encoding>(alternative + 1, next)) {
            next = m_markers.next(next + 1);
        }
        return next;
    }

private:
    MarkerCursor m_markers;
    const char* m_end;
};

#if defined(TARABUS_WIDE_READERS)
// Whether an alternative whose first byte may begin a match may still match
// after its second byte.
template <TextEncoding Encoding> struct SecondByte {
    const AlternativeMatcher& matcher;
    const char* end;
    // A marker that ends the text has no alternative after it to rule out.
    bool operator()(const char* alternative) const {
        return alternative == end || Lines<Encoding>::mayGoOn(matcher, alternative, end);
    }
};

// The same sixty-four bytes at a time, skipping all the ruled-out
// alternatives up to the next one that may match.
template <TextEncoding Encoding> class MarkerBySkip {
public:
    MarkerBySkip(const AlternativeMatcher& matcher, const char* end)
        : m_markers(end),
          m_skip(firstBytes<Encoding>(matcher), SecondByte<Encoding>{matcher, end}, end) {}

    [[gnu::target("avx2")]] const char* next(const char* p) { return m_markers.next(p); }

    [[gnu::target("avx2")]] const char* afterRuledOut(const char* marker,
                                                      Utf8Validation* validation) {
        return m_skip.next(marker, validation);
    }

private:
    byte_search::WideCursor<'#', '&', kEndOfFile> m_markers;
    alternative_skip::Skip<Encoding == TextEncoding::Utf8, SecondByte<Encoding>> m_skip;
};
#endif

// Each "#" or "&" outside a pattern alternative begins one; an alternative
// takes at least the byte after its marker and ends at an "&", which begins
// the next one, or before a line end or the end of the file; a "#" inside it
// is ignored. Between alternatives only the markers matter, so the reading
// jumps from one to the next, and an alternative whose first byte already
// rules it out is not read at all.
template <TextEncoding Encoding, typename Markers>
[[gnu::always_inline]] inline std::size_t
findMatch(std::string_view bytes, AlternativeMatcher& matcher, Utf8Validation* validation) {
    using L = Lines<Encoding>;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    std::string converted;
    Markers markers(matcher, end);
    const char* marker = markers.next(begin);
    while (!atEnd(marker, end)) {
        if (validation != nullptr && !validation->checkThrough(marker)) {
            return std::string_view::npos; // not UTF-8 after all
        }
        const char* alternative = marker + 1;
        if (atEnd(alternative, end)) {
            return std::string_view::npos; // an empty alternative that would end the file
        }
        if (!L::mayBegin(matcher, *alternative) || !L::mayGoOn(matcher, alternative, end)) {
            marker = markers.afterRuledOut(marker, validation);
            continue;
        }
        const char* alternativeEnd =
            *alternative == '&' ? alternative : L::alternativeEnd(alternative + 1, end);
        const std::string_view text(alternative,
                                    static_cast<std::size_t>(alternativeEnd - alternative));
        const bool anotherFollows = !atEnd(alternativeEnd, end) && *alternativeEnd == '&';
        const char* after = anotherFollows ? alternativeEnd + 1 : alternativeEnd;
        if (matcher.matches(L::cp1250(text, converted))) {
            return atEnd(after, end) ? std::string_view::npos
                                     : static_cast<std::size_t>(after - begin);
        }
        marker = anotherFollows ? alternativeEnd : markers.next(after);
    }
    return std::string_view::npos;
}

// The pattern line's rest up to its line end, then the answer lines counted
// from 0 until line `answer` ends, a "#" comes or the file ends.
template <TextEncoding Encoding>
std::string readAnswerLine(std::string_view bytes, std::size_t from, int answer) {
    using L = Lines<Encoding>;
    const char* const end = bytes.data() + bytes.size();
    const char* p = L::lineEnd(bytes.data() + from, end);
    int line = -1; // the pattern line's own line end begins answer line 0
    std::string text;
    for (; p != end && *p != '#' && *p != kEndOfFile; ++p) {
        if (L::endsLine(p)) {
            if (line == answer) {
                break;
            }
            ++line;
            text.clear();
        } else if (*p != '\n') {
            text += *p;
        }
    }
    std::string converted;
    const std::string_view answerText = L::cp1250(text, converted);
    return std::string(answerText);
}

template <TextEncoding Encoding>
std::size_t findMatchNarrow(std::string_view bytes, AlternativeMatcher& matcher,
                            Utf8Validation* validation) {
    return findMatch<Encoding,
                     MarkerByMarker<Encoding, byte_search::NarrowCursor<'#', '&', kEndOfFile>>>(
        bytes, matcher, validation);
}

#if defined(TARABUS_WIDE_READERS)
template <TextEncoding Encoding>
[[gnu::target("avx2")]] std::size_t
findMatchWide(std::string_view bytes, AlternativeMatcher& matcher, Utf8Validation* validation) {
    return findMatch<Encoding, MarkerBySkip<Encoding>>(bytes, matcher, validation);
}
#endif

// The widest search the processor offers.
template <TextEncoding Encoding>
std::size_t findMatchOnThisProcessor(std::string_view bytes, AlternativeMatcher& matcher,
                                     Utf8Validation* validation = nullptr) {
#if defined(TARABUS_WIDE_READERS)
    if (processorReadsWide()) {
        return findMatchWide<Encoding>(bytes, matcher, validation);
    }
#endif
    return findMatchNarrow<Encoding>(bytes, matcher, validation);
}

} // namespace

std::size_t findMatchingAlternative(std::string_view fileBytes, AlternativeMatcher& matcher,
                                    DictionaryText& text) {
    const std::string_view afterMark = withoutByteOrderMark(fileBytes);
    if (afterMark.size() != fileBytes.size()) {
        text = {afterMark, TextEncoding::Utf8};
        return findMatchOnThisProcessor<TextEncoding::Utf8>(afterMark, matcher);
    }
    const char* end = fileBytes.data() + fileBytes.size();
    const char* firstHigh = byte_search::findFirstHighOrOneOf<>(fileBytes.data(), end);
    if (firstHigh != end) { // the ASCII before it is well-formed in any case
        Utf8Validation validation(
            std::string_view(firstHigh, static_cast<std::size_t>(end - firstHigh)));
        text = {fileBytes, TextEncoding::Utf8};
        const std::size_t match =
            findMatchOnThisProcessor<TextEncoding::Utf8>(fileBytes, matcher, &validation);
        if (validation.checkAll()) {
            return match;
        }
    }
    text = {fileBytes, TextEncoding::Cp1250};
    return findMatchOnThisProcessor<TextEncoding::Cp1250>(fileBytes, matcher);
}

std::string readAnswer(const DictionaryText& text, std::size_t from, int answer) {
    return text.encoding == TextEncoding::Utf8
               ? readAnswerLine<TextEncoding::Utf8>(text.bytes, from, answer)
               : readAnswerLine<TextEncoding::Cp1250>(text.bytes, from, answer);
}

} // namespace tarabus
