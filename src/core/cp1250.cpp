/*
 * Converts text between code page 1250 and Unicode, as UTF-16 or UTF-8. The table of the upper 128
 * bytes is the single source: the reverse table is computed from it at compile time, so the two
 * directions cannot disagree. Whole texts go through one character at a time, by toUnicode on the
 * way out and fromUnicode on the way in. Encoding is all or nothing: the first character that does
 * not fit discards what was converted so far.
 */
#include "core/cp1250.h"

#include <array>
#include <stdexcept>

namespace tarabus::cp1250 {
namespace {

// Unicode code points of the bytes 0x80..0xFF; the bytes below are ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// The byte of every code point that the upper half holds, found by the code
// point itself; 0 for a code point that code page 1250 cannot hold.
constexpr char32_t kReverseLimit = 0x2123; // one above the highest, the trade mark sign
// Zero can mark an empty entry because the stored bytes start at 0x80; the euro sign, 0x20AC, gets
// 0x80 itself. A code point at or above kReverseLimit in kUpperHalf would index past the table and
// stop the compilation, so the limit must grow with it.
constexpr auto kReverseTable = [] {
    std::array<unsigned char, kReverseLimit> table{};
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        table[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
    return table;
}();

// Handles code points below 0x10000, enough for the char16_t values that toUtf8 passes; there is
// no four-byte form. For example 0x010D takes the middle branch and becomes C4 8D, and 0x20AC the
// last one and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence starting at utf8[pos] and advances pos; nullopt for
// a malformed, overlong or truncated sequence and for surrogates.
std::optional<char32_t> nextUtf8(std::string_view utf8, std::size_t& pos) {
    // The caller must make sure that pos is inside the text. After a failure pos stands past the
    // bytes already examined, not at the start of the next character.
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int continuationBytes = 0;
    char32_t codePoint = 0;
    // The lowest code point that needs a sequence of this length; anything smaller is overlong. C0
    // 80, for instance, decodes to 0, which is below 0x80 and so refused.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuationBytes = 1, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuationBytes = 2, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuationBytes = 3, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte without a lead (0x80..0xBF), or 0xF8 and above, cannot start a
        // sequence.
        return std::nullopt;
    }
    for (int i = 0; i < continuationBytes; ++i) {
        if (pos >= utf8.size()) {
            return std::nullopt;
        }
        const auto next = static_cast<unsigned char>(utf8[pos++]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return codePoint;
}

} // namespace

char16_t toUnicode(char byte) {
    // Where char is signed, bytes from 0x80 up are negative and would index before the table. Byte
    // 0xE8 becomes index 0x68 and gives 0x010D.
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? value : kUpperHalf[value - 0x80];
}

std::optional<char> fromUnicode(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    // The range test must come first, since it guards the index. A code point inside the range can
    // still have no byte: 0x80 is refused, while 0x81 maps to itself.
    if (codePoint < kReverseLimit && kReverseTable[codePoint] != 0) {
        return static_cast<char>(kReverseTable[codePoint]);
    }
    return std::nullopt;
}

std::u16string decode(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char byte : text) {
        result += toUnicode(byte);
    }
    return result;
}

std::optional<std::string> encode(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char16_t unit : text) {
        const auto byte = fromUnicode(unit); // a surrogate half never maps
        if (!byte) {
            return std::nullopt;
        }
        result += *byte;
    }
    return result;
}

std::string toUtf8(std::string_view text) {
    std::string result;
    // A guess at the size, not a limit: an upper-half byte becomes two or three bytes, and the
    // string grows when there are many.
    result.reserve(text.size() + text.size() / 4);
    for (const char byte : text) {
        appendUtf8(result, toUnicode(byte));
    }
    return result;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto codePoint = nextUtf8(utf8, pos);
        // Malformed UTF-8 and a character outside the code page end in the same empty result, so
        // the caller cannot tell them apart.
        const auto byte = codePoint ? fromUnicode(*codePoint) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        result += *byte;
    }
    return result;
}

std::string literal(std::string_view utf8) {
    auto converted = fromUtf8(utf8);
    if (!converted) {
        throw std::logic_error("text does not fit code page 1250: " + std::string(utf8));
    }
    // Without the move the string would be copied, because the returned expression is the content
    // of the optional and not a local variable.
    return std::move(*converted);
}

} // namespace tarabus::cp1250
