// Arbitrary colour and number texts. A colour that is read writes back as a
// text that reads as the same colour; the strict integer conversion agrees
// with the standard decimal reader wherever a text is plain decimal.
#include "core/colors.h"
#include "core/convert_error.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The reference for texts without hexadecimal prefixes: spaces, an optional
// sign and decimal digits only, in the 32-bit range.
std::optional<std::int32_t> plainDecimal(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void checkColourRoundTrip(std::string_view text) {
    tarabus::Color color = 0;
    try {
        color = tarabus::stringToColor(text);
    } catch (const tarabus::EConvertError&) {
        return;
    }
    if (tarabus::stringToColor(tarabus::colorToString(color)) != color) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkColourRoundTrip(text);

    const auto withZeroX = tarabus::tryStrToInt(text);
    const auto dollarOnly = tarabus::tryStrToInt(text, tarabus::HexPrefixes::DollarOnly);
    const bool hasZeroX =
        text.find("0x") != std::string_view::npos || text.find("0X") != std::string_view::npos;
    if (!hasZeroX && withZeroX != dollarOnly) {
        std::abort();
    }
    if (text.find('$') == std::string_view::npos && !hasZeroX && withZeroX != plainDecimal(text)) {
        std::abort();
    }
    if (withZeroX) {
        tarabus::strToInt(text); // must not raise
    }
    return 0;
}
