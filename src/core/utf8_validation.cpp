#include "core/utf8_validation.h"

#include "core/utf8_two_byte_check.h"
#include "core/wide_readers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <simdjson.h>

namespace tarabus {
namespace {

// Small enough to stay in the cache between checking and reading; most files
// that are not UTF-8 show it within their first piece.
constexpr std::size_t kValidationPiece = 16 * 1024;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

#if defined(TARABUS_WIDE_READERS)
bool isLeadOfTwo(char byte) {
    return static_cast<unsigned char>(byte) >= 0xC2 && static_cast<unsigned char>(byte) <= 0xDF;
}

// A piece that the fast check fails goes whole to the general validator.
[[gnu::target("avx2")]] bool isWellFormedUtf8Wide(std::string_view bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (p == end || isContinuation(*p)) {
        return simdjson::validate_utf8(p, bytes.size());
    }
    utf8_two_byte_check::Findings findings;
    for (; end - p > 32; p += 32) {
        findings.add(p);
    }
    if (!findings.wellFormed()) {
        return simdjson::validate_utf8(bytes.data(), bytes.size());
    }
    // The character the blocks end in, if they cut it, and the rest.
    const char* rest = p != bytes.data() && isLeadOfTwo(p[-1]) ? p - 1 : p;
    return simdjson::validate_utf8(rest, static_cast<std::size_t>(end - rest));
}
#endif

bool isWellFormed(std::string_view bytes) {
#if defined(TARABUS_WIDE_READERS)
    if (processorReadsWide()) {
        return isWellFormedUtf8Wide(bytes);
    }
#endif
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

} // namespace

Utf8Validation::Utf8Validation(std::string_view bytes)
    : m_checkedTo(bytes.data()), m_end(bytes.data() + bytes.size()) {}

// A piece ends before a byte that can begin a character. A longer run of
// continuation bytes than a character has is malformed wherever it is cut.
bool Utf8Validation::checkPiecesThrough(const char* position) {
    while (m_wellFormed && m_checkedTo < m_end && m_checkedTo <= position) {
        const char* pieceEnd =
            m_checkedTo + std::min<std::size_t>(m_end - m_checkedTo, kValidationPiece);
        for (int back = 0; back < 3 && pieceEnd < m_end && isContinuation(*pieceEnd); ++back) {
            --pieceEnd;
        }
        m_wellFormed = isWellFormed(
            std::string_view(m_checkedTo, static_cast<std::size_t>(pieceEnd - m_checkedTo)));
        m_checkedTo = pieceEnd;
    }
    return m_wellFormed;
}

} // namespace tarabus
