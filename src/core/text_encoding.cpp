#include "core/text_encoding.h"

#include "core/byte_search.h"
#include "core/cp1250.h"

#include <algorithm>
#include <simdjson.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tarabus {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Small enough to stay in the cache between checking and reading; most files
// that are not UTF-8 show it within their first piece.
constexpr std::size_t kValidationPiece = 64 * 1024;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

#if defined(__x86_64__)
// Czech text in UTF-8 is ASCII and characters of two bytes but for a rare
// quotation mark or dash. Such text is checked here thirty-two bytes at a
// time: it is well-formed when each continuation byte follows a lead byte of
// two (C2..DF) and each such lead is followed by one. A block that holds any
// other byte from 128 up, with the characters it cuts, goes to the general
// validator.
[[gnu::target("avx2")]] bool isWellFormedUtf8Wide(std::string_view bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    unsigned leadBefore = 0; // the block before ended with a lead of two
    const __m256i continuationLimit = _mm256_set1_epi8(static_cast<char>(0xC0));
    const __m256i leadLow = _mm256_set1_epi8(static_cast<char>(0xC1));
    const __m256i leadLimit = _mm256_set1_epi8(static_cast<char>(0xE0));
    while (end - p >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const auto high = static_cast<unsigned>(_mm256_movemask_epi8(block));
        if (high == 0 && leadBefore == 0) {
            p += 32;
            continue;
        }
        // Signed comparisons: the bytes from 128 up are the negative ones.
        const auto continuations = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_cmpgt_epi8(continuationLimit, block)));
        const auto leads = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_cmpgt_epi8(block, leadLow), _mm256_cmpgt_epi8(leadLimit, block))));
        if ((high & ~(continuations | leads)) != 0) {
            const char* from = p - leadBefore;
            const char* to = p + 32;
            for (int i = 0; i < 3 && to < end && isContinuation(*to); ++i) {
                ++to;
            }
            if (!simdjson::validate_utf8(from, static_cast<std::size_t>(to - from))) {
                return false;
            }
            p = to;
            leadBefore = 0;
            continue;
        }
        if (continuations != ((leads << 1) | leadBefore)) {
            return false;
        }
        leadBefore = leads >> 31;
        p += 32;
    }
    return simdjson::validate_utf8(p - leadBefore, static_cast<std::size_t>(end - p) + leadBefore);
}
#endif

bool isWellFormed(std::string_view bytes) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        return isWellFormedUtf8Wide(bytes);
    }
#endif
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

struct Character {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0 when the bytes do not begin a well-formed character
};

// The character of more than one byte at `p`, with the ranges of well-formed
// UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
Character decodeCharacter(const unsigned char* p, const unsigned char* end) {
    const unsigned lead = p[0];
    Character character;
    unsigned secondLowest = 0x80;
    unsigned secondHighest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        character = {lead & 0x1Fu, 2};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        character = {lead & 0x0Fu, 3};
        secondLowest = lead == 0xE0 ? 0xA0 : 0x80;
        secondHighest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        character = {lead & 0x07u, 4};
        secondLowest = lead == 0xF0 ? 0x90 : 0x80;
        secondHighest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (static_cast<std::size_t>(end - p) < character.length) {
        return {};
    }
    for (std::size_t i = 1; i < character.length; ++i) {
        const unsigned lowest = i == 1 ? secondLowest : 0x80;
        const unsigned highest = i == 1 ? secondHighest : 0xBF;
        if (p[i] < lowest || p[i] > highest) {
            return {};
        }
        character.codePoint = (character.codePoint << 6) | (p[i] & 0x3Fu);
    }
    return character;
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

TextEncoding detectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        return TextEncoding::Utf8;
    }
    const char* end = bytes.data() + bytes.size();
    const char* firstHigh = byte_search::findFirstHighOrOneOf<>(bytes.data(), end);
    if (firstHigh == end) {
        return TextEncoding::Cp1250; // plain ASCII reads the same either way
    }
    // The ASCII before the first high byte is well-formed in any case.
    Utf8Validation validation(
        std::string_view(firstHigh, static_cast<std::size_t>(end - firstHigh)));
    return validation.checkAll() ? TextEncoding::Utf8 : TextEncoding::Cp1250;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return bytes;
}

std::string toCp1250Text(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp1250) {
        return std::string(bytes);
    }
    std::string text;
    appendUtf8AsCp1250(withoutByteOrderMark(bytes), text);
    return text;
}

void appendUtf8AsCp1250(std::string_view utf8, std::string& out) {
    out.reserve(out.size() + utf8.size() + utf8.size() / 16);
    const char* const begin = utf8.data();
    const char* const end = begin + utf8.size();
    for (const char* p = begin; p != end;) {
        const char* stop = byte_search::findFirstHighOrOneOf<'\n'>(p, end);
        out.append(p, stop);
        p = stop;
        if (p == end) {
            break;
        }
        if (*p == '\n') {
            if (p == begin || p[-1] != '\r') {
                out += '\r';
            }
            out += '\n';
            ++p;
            continue;
        }
        const Character character = decodeCharacter(reinterpret_cast<const unsigned char*>(p),
                                                    reinterpret_cast<const unsigned char*>(end));
        if (character.length == 0) {
            out += kUnmappableCharacter;
            ++p;
        } else {
            out += cp1250::fromUnicode(character.codePoint).value_or(kUnmappableCharacter);
            p += character.length;
        }
    }
}

} // namespace tarabus
