/*
 * Tells UTF-8 text from code page 1250 and converts the former to the latter. Detection looks for
 * the byte-order mark first, then for a byte above ASCII, and only then validates the rest.
 * Conversion copies runs of ASCII whole and stops just at line feeds and high bytes, which are
 * decoded one character at a time.
 */
#include "core/text_encoding.h"

#include "core/byte_search.h"
#include "core/cp1250.h"

namespace tarabus {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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
    // C0 and C1 could begin only overlong forms and 80 to BF are continuation bytes, so they all
    // end in the last branch, as F5 and up do.
    if (lead >= 0xC2 && lead <= 0xDF) {
        character = {lead & 0x1Fu, 2};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        character = {lead & 0x0Fu, 3};
        // The second byte alone settles these cases: after E0, anything below A0 would be
        // overlong; after ED, anything above 9F would be a surrogate.
        secondLowest = lead == 0xE0 ? 0xA0 : 0x80;
        secondHighest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        character = {lead & 0x07u, 4};
        // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
        // U+10FFFF.
        secondLowest = lead == 0xF0 ? 0x90 : 0x80;
        secondHighest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    // Must come before the loop, which reads as many bytes as the lead promises: a character cut
    // off by the end counts as malformed.
    if (static_cast<std::size_t>(end - p) < character.length) {
        return {};
    }
    for (std::size_t i = 1; i < character.length; ++i) {
        const unsigned lowest = i == 1 ? secondLowest : 0x80;
        const unsigned highest = i == 1 ? secondHighest : 0xBF;
        if (p[i] < lowest || p[i] > highest) {
            return {};
        }
        // Each continuation byte adds six bits: for C4 8D the lead leaves 4, and 4 << 6 | 0D makes
        // 10D, the letter č.
        character.codePoint = (character.codePoint << 6) | (p[i] & 0x3Fu);
    }
    return character;
}

} // namespace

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
    // Room for one added CR per sixteen bytes. It is an estimate only; the string still grows when
    // lines are shorter.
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
            // The byte before is looked up in the input, so "a\nb\r\n" becomes "a\r\nb\r\n" and an
            // existing CR is not doubled.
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
            // Only one byte is skipped, so decoding resumes at the very next one: C4 followed by
            // "A" gives the substitute and then "A".
            ++p;
        } else {
            out += cp1250::fromUnicode(character.codePoint).value_or(kUnmappableCharacter);
            p += character.length;
        }
    }
}

} // namespace tarabus
