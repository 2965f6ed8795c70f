/*
 * Classifies single bytes of code page 1250 and decodes single UTF-8 sequences, without keeping
 * any state between calls.
 */
#include "slovnik_tool/text_bytes.h"

namespace tarabus::slovnik {

bool isTextByte(unsigned char byte) {
    if (byte < ' ') {
        return byte == '\t' || byte == '\r' || byte == '\n';
    }
    return byte != 0x81 && byte != 0x83 && byte != 0x88 && byte != 0x90 && byte != 0x98;
}

// Needs `i` below the size, because the lead byte is read before any check.
std::size_t decodeUtf8(std::string_view bytes, std::size_t i, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > bytes.size()) {
        return 0;
    }
    // The shift leaves the lead's payload bits: C4 8D has length 2, so C4 & 1F = 04, and (04 << 6)
    // | 0D = U+010D.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

} // namespace tarabus::slovnik
