/*
 * Pins down the conversion of colour text to 32-bit values and back, the table of names behind
 * both, and the split of a value into red, green and blue. The two directions have separate tables
 * because they are not symmetric: reading takes names in any case and decimal or "$" numbers,
 * while writing gives one spelling of a name or "$" and eight digits. A later test walks
 * colorNames() by position and ties the order of the names, the system index and the round trip
 * together.
 */
#include "core/colors.h"
#include "core/convert_error.h"

#include <array>
#include <gtest/gtest.h>

namespace tarabus {
namespace {

struct TextToColor {
    std::string_view text;
    // Red is the lowest byte and blue the third, so clNavy, a blue of 128, is 0x800000.
    Color color;
};

// GoogleTest finds this overload through the parameter's namespace and shows the text of a failing
// case instead of the bytes of the struct.
void PrintTo(const TextToColor& c, std::ostream* out) {
    *out << c.text;
}

class StringToColor : public ::testing::TestWithParam<TextToColor> {};

TEST_P(StringToColor, ReadsNamesInAnyCaseAndNumbers) {
    EXPECT_EQ(stringToColor(GetParam().text), GetParam().color);
}

// The value is unsigned, so "-1" becomes 0xFFFFFFFF. "$80000005" and "clwindow" must give the same
// value, because a system colour can be written either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringToColor,
    ::testing::Values(TextToColor{"clBlack", 0x000000}, TextToColor{"clblack", 0x000000},
                      TextToColor{"CLRED", 0x0000FF}, TextToColor{"clNavy", 0x800000},
                      TextToColor{"clSilver", 0xC0C0C0}, TextToColor{"clAqua", 0xFFFF00},
                      TextToColor{"clScrollBar", 0x80000000}, TextToColor{"clwindow", 0x80000005},
                      TextToColor{"clInfoBk", 0x80000018}, TextToColor{"CLNONE", kClNone},
                      TextToColor{"$0000FF00", 0x00FF00}, TextToColor{"$00A87038", 0xA87038},
                      TextToColor{"255", 0x0000FF}, TextToColor{"-1", 0xFFFFFFFF},
                      TextToColor{"$80000005", 0x80000005}));

class BadColorText : public ::testing::TestWithParam<std::string_view> {};

// Text that matches no name is reported as a bad number, so even the misspelt "clBlak" gives the
// integer message. "$1FF00FF00" has nine significant digits and does not fit in 32 bits.
TEST_P(BadColorText, RaisesTheInvalidIntegerError) {
    try {
        stringToColor(GetParam());
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
}

// Hexadecimal after "0x" is not a colour form; a name must match whole.
INSTANTIATE_TEST_SUITE_P(Cases, BadColorText,
                         ::testing::Values("", "clBlak", "clBlack ", "black", "0x00FF00",
                                           "$1FF00FF00", "#FF0000"));

struct ColorToText {
    Color color;
    std::string_view text;
};

void PrintTo(const ColorToText& c, std::ostream* out) {
    *out << c.text;
}

class ColorToString : public ::testing::TestWithParam<ColorToText> {};

TEST_P(ColorToString, GivesTheNameOrEightUpperCaseDigits) {
    EXPECT_EQ(colorToString(GetParam().color), GetParam().text);
}

// 0x80000018 is index 24, the last system name; 0x80000019 is one past it, so it has no name and
// comes out as digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorToString,
    ::testing::Values(ColorToText{0x000000, "clBlack"}, ColorToText{0x0000FF, "clRed"},
                      ColorToText{0xFFFFFF, "clWhite"}, ColorToText{0x80000005, "clWindow"},
                      ColorToText{0x80000018, "clInfoBk"}, ColorToText{kClNone, "clNone"},
                      ColorToText{0xA87038, "$00A87038"}, ColorToText{0xF0C8A8, "$00F0C8A8"},
                      ColorToText{0xABCDEF, "$00ABCDEF"}, ColorToText{0x80000019, "$80000019"},
                      ColorToText{0xFFFFFFFF, "$FFFFFFFF"}));

TEST(ColorNames, SystemColoursFollowTheOrdinaryOnesByIndexAndClNoneIsLast) {
    // The position here is the low part of the colour value: clWindow stands at 5 and is
    // 0x80000005.
    constexpr std::array<std::string_view, 25> kSystemNames{
        "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
        "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
        "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
        "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
        "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
        "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
        "clInfoBk"};
    const auto names = colorNames();
    // 16 ordinary names, 25 system names and clNone make 42. A wrong count stops the test, since
    // the checks below go by position and back() needs an entry.
    ASSERT_EQ(names.size(), 16 + kSystemNames.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& entry = names[i];
        // Positions 16 to 40 must have a system index and the others must have none, including
        // clNone at 41.
        EXPECT_EQ(systemColorIndex(entry.value).has_value(), i >= 16 && i < 41) << entry.name;
        if (i >= 16 && i < 41) {
            EXPECT_EQ(entry.name, kSystemNames[i - 16]);
            // An empty optional compares unequal to a number, so a missing index fails here
            // without being dereferenced.
            EXPECT_EQ(systemColorIndex(entry.value), i - 16);
        }
        // This also requires the values to be distinct: if two names shared a value, one of them
        // would come back as the other.
        EXPECT_EQ(colorToString(stringToColor(entry.name)), entry.name);
    }
    EXPECT_EQ(names.back().name, "clNone");
}

TEST(ColorValues, RedIsTheLowestByte) {
    // 0xA87038 splits from the low end into 0x38, 0x70 and 0xA8, which are 56, 112 and 168.
    EXPECT_EQ(toRgb(stringToColor("$00A87038")), (Rgb{56, 112, 168}));
    EXPECT_EQ(toRgb(stringToColor("$00F0C8A8")), (Rgb{168, 200, 240}));
    EXPECT_EQ(toRgb(stringToColor("clRed")), (Rgb{255, 0, 0}));
    EXPECT_EQ(fromRgb({56, 112, 168}), 0xA87038U);
    // The index is not limited to the 25 named colours: 0xFF gives 255 although no name belongs to
    // it.
    EXPECT_EQ(systemColorIndex(0x800000FF), 255U);
    EXPECT_FALSE(systemColorIndex(kClNone));
    EXPECT_FALSE(systemColorIndex(0xFFFFFF));
}

} // namespace
} // namespace tarabus
