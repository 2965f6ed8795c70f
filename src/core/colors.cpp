/*
 * Translates colours between their 32-bit value, their name and their red, green and blue bytes.
 * One constant table serves both directions between names and values; a value outside it is
 * written in the "$" form, which stringToColor reads back to the same number. A system colour
 * carries an index instead of colour bytes, so it goes through systemColorIndex and the caller's
 * own lookup before toRgb makes sense.
 */
#include "core/colors.h"

#include "core/ascii_case.h"
#include "core/convert_error.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tarabus {
namespace {

// The top bit marks the value and the low byte holds the index: system(5) is 0x80000005, clWindow.
constexpr Color system(Color index) {
    return kSystemColorBase + index;
}

constexpr std::array<NamedColor, 42> kColorNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", system(0)},
    {"clBackground", system(1)},
    {"clActiveCaption", system(2)},
    {"clInactiveCaption", system(3)},
    {"clMenu", system(4)},
    {"clWindow", system(5)},
    {"clWindowFrame", system(6)},
    {"clMenuText", system(7)},
    {"clWindowText", system(8)},
    {"clCaptionText", system(9)},
    {"clActiveBorder", system(10)},
    {"clInactiveBorder", system(11)},
    {"clAppWorkSpace", system(12)},
    {"clHighlight", system(13)},
    {"clHighlightText", system(14)},
    {"clBtnFace", system(15)},
    {"clBtnShadow", system(16)},
    {"clGrayText", system(17)},
    {"clBtnText", system(18)},
    {"clInactiveCaptionText", system(19)},
    {"clBtnHighlight", system(20)},
    {"cl3DDkShadow", system(21)},
    {"cl3DLight", system(22)},
    {"clInfoText", system(23)},
    {"clInfoBk", system(24)},
    {"clNone", kClNone},
}};

} // namespace

std::span<const NamedColor> colorNames() {
    return kColorNames;
}

Color stringToColor(std::string_view text) {
    const auto named = std::ranges::find_if(kColorNames, [&](const NamedColor& entry) {
        return equalIgnoringAsciiCase(entry.name, text);
    });
    if (named != kColorNames.end()) {
        return named->value;
    }
    // The conversion is signed, so "$80000005" arrives as a negative number; the cast brings back
    // the same 32 bits.
    return static_cast<Color>(strToInt(text, HexPrefixes::DollarOnly));
}

std::string colorToString(Color color) {
    const auto named = std::ranges::find(kColorNames, color, &NamedColor::value);
    if (named != kColorNames.end()) {
        return std::string(named->name);
    }
    // The "$", eight digits and the closing zero fill the ten bytes exactly.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

std::optional<unsigned> systemColorIndex(Color color) {
    // kClNone, 0x1FFFFFFF, has its top bit clear and gives nothing here, just like an ordinary
    // colour; toRgb would turn it into white, so a caller that cares must test for it first.
    if ((color & kSystemColorBase) == 0) {
        return std::nullopt;
    }
    return color & 0xFF;
}

Rgb toRgb(Color color) {
    return {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color >> 16)};
}

Color fromRgb(Rgb rgb) {
    return static_cast<Color>(rgb.red) | static_cast<Color>(rgb.green) << 8 |
           static_cast<Color>(rgb.blue) << 16;
}

} // namespace tarabus
