#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarabus {

// A colour as the settings file stores it: 32 bits, $00BBGGRR for an ordinary
// colour (red in the lowest byte), $80000000 + index for a system colour that
// the desktop decides, and kClNone for "no colour".
using Color = std::uint32_t;

inline constexpr Color kClNone = 0x1FFFFFFF;
inline constexpr Color kSystemColorBase = 0x80000000;

struct NamedColor {
    std::string_view name;
    Color value;
};

// The named colours in their fixed order: the sixteen ordinary ones, the 25
// system colours by index, and clNone last.
std::span<const NamedColor> colorNames();

// The colour of a text: a name of the table, compared without regard to
// letter case, or else an integer in decimal or in hexadecimal after "$".
// Raises EConvertError for any other text.
Color stringToColor(std::string_view text);

// The first name of the table with that value, else "$" and eight
// upper-case hexadecimal digits.
std::string colorToString(Color color);

// The index of a system colour (the low byte of a value with the top bit
// set), or nothing for an ordinary colour. The table names the indexes 0..24;
// a window resolves them through the desktop's palette.
std::optional<unsigned> systemColorIndex(Color color);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The three colour bytes of an ordinary colour; the top byte is not looked at,
// so a system colour must be resolved first.
Rgb toRgb(Color color);
Color fromRgb(Rgb rgb);

} // namespace tarabus
