// The encoding rule and the conversion against a plain decoding of UTF-8 one
// character at a time, on arbitrary bytes; and the twin of arbitrary code
// page 1250 text, saved in UTF-8 with LF, converts back to that text.
#include "core/cp1250.h"
#include "core/text_encoding.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tarabus;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The well-formed character at text[i], by the definition: the length its
// first byte announces, continuation bytes after it, the shortest form of
// a code point that is not a surrogate and not above U+10FFFF.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    } else if ((lead >> 5) == 0x6) {
        length = 2, codePoint = lead & 0x1F;
    } else if ((lead >> 4) == 0xE) {
        length = 3, codePoint = lead & 0x0F;
    } else if ((lead >> 3) == 0x1E) {
        length = 4, codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next >> 6) != 0x2) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < shortest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
        codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

TextEncoding referenceEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return TextEncoding::Utf8;
    }
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto decoded = decodeAt(bytes, i);
        if (!decoded) {
            return TextEncoding::Cp1250;
        }
        multiByte = multiByte || decoded->length > 1;
        i += decoded->length;
    }
    return multiByte ? TextEncoding::Utf8 : TextEncoding::Cp1250;
}

std::string referenceConversion(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto decoded = decodeAt(utf8, i);
        if (decoded && decoded->codePoint == '\n' && (i == 0 || utf8[i - 1] != '\r')) {
            text += '\r';
        }
        text += decoded ? cp1250::fromUnicode(decoded->codePoint).value_or(kUnmappableCharacter)
                        : kUnmappableCharacter;
        i += decoded ? decoded->length : 1;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TextEncoding encoding = detectTextEncoding(bytes);
    if (encoding != referenceEncoding(bytes)) {
        std::abort();
    }
    if (toCp1250Text(bytes, TextEncoding::Utf8) !=
        referenceConversion(withoutByteOrderMark(bytes))) {
        std::abort();
    }
    if (toCp1250Text(bytes, TextEncoding::Cp1250) != bytes) {
        std::abort();
    }
    // The same bytes taken as code page 1250 text and saved in UTF-8.
    const std::string twin = cp1250::toUtf8(bytes);
    if (toCp1250Text(twin, TextEncoding::Utf8) != referenceConversion(twin) ||
        (twin.size() > bytes.size()) != (detectTextEncoding(twin) == TextEncoding::Utf8)) {
        std::abort();
    }
    return 0;
}
