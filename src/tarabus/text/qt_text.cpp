/*
 * Converts between code page 1250 bytes and QString by way of UTF-16. The three outward
 * conversions differ in what they make of a character that does not fit: nullopt, an exception or
 * a '?'.
 */
#include "tarabus/text/qt_text.h"

#include "core/cp1250.h"

#include <stdexcept>

namespace tarabus {

QString toQString(std::string_view cp1250Text) {
    return QString::fromStdU16String(cp1250::decode(cp1250Text));
}

std::optional<std::string> toCp1250(const QString& text) {
    return cp1250::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

std::string toCp1250Checked(const QString& text) {
    auto bytes = toCp1250(text);
    if (!bytes) {
        throw std::logic_error("text does not fit code page 1250");
    }
    return std::move(*bytes);
}

std::string toCp1250Replacing(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Each UTF-16 unit appends one byte, so the size reserved above is exact.
    for (const QChar character : text) {
        bytes += cp1250::fromUnicode(character.unicode()).value_or('?');
    }
    return bytes;
}

} // namespace tarabus
