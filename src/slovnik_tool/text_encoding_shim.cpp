/*
 * Decides whether bytes are UTF-8 or code page 1250 and converts them to the latter. Both
 * functions step through the input by sequenceLength, whose 0 means a broken sequence: detection
 * takes it as proof against UTF-8, conversion carries on one byte further.
 */
#include "slovnik_tool/text_encoding_shim.h"

#include "core/cp1250.h"

namespace tarabus {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the valid UTF-8 sequence at `i`, or 0.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

TextEncoding detectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with(kBom)) {
        return TextEncoding::Utf8;
    }
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return TextEncoding::Cp1250;
        }
        multiByte = multiByte || length > 1;
        i += length;
    }
    // Pure ASCII counts as Cp1250, so toCp1250Text returns it unchanged, line ends included.
    return multiByte ? TextEncoding::Utf8 : TextEncoding::Cp1250;
}

std::string toCp1250Text(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp1250) {
        return std::string(bytes);
    }
    if (bytes.starts_with(kBom)) {
        bytes.remove_prefix(kBom.size());
    }
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        // At least 1, or the loop would stand still on a broken byte.
        const std::size_t length = std::max<std::size_t>(sequenceLength(bytes, i), 1);
        const auto converted = cp1250::fromUtf8(bytes.substr(i, length));
        // Gives a lone LF its CR; an existing CR LF stays as it is.
        if (bytes[i] == '\n' && (text.empty() || text.back() != '\r')) {
            text += '\r';
        }
        // One placeholder byte per character that has no counterpart, and no line is lost.
        text += converted ? *converted : std::string("\x7F");
        i += length;
    }
    return text;
}

} // namespace tarabus
