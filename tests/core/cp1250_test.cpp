/*
 * Checks the mapping between code page 1250 and Unicode in both directions, first exhaustively by
 * byte and by code point, then with chosen letters and whole texts. Conversions into the code page
 * return an empty optional for what they cannot represent; cp1250::literal raises std::logic_error
 * instead.
 */
#include "core/cp1250.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tarabus {
namespace {

TEST(Cp1250, EveryByteRoundTripsThroughUnicode) {
    // The counter is an int because a char cannot reach 256 and the loop would not end.
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        // Coming back to the same byte means that no two bytes share a code point, even those to
        // which the code page assigns no character.
        const auto back = cp1250::fromUnicode(cp1250::toUnicode(byte));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_EQ(*back, byte) << value;
    }
}

// Exactly the 256 characters of the code page encode, each to the byte that
// decodes back to it; every other code point is refused.
TEST(Cp1250, EncodesExactlyTheCharactersItDecodesTo) {
    int encodable = 0;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const auto byte = cp1250::fromUnicode(codePoint);
        if (byte) {
            ++encodable;
            // The cast prints the code point as a number; C++20 does not allow a char32_t to be
            // written to a narrow stream.
            ASSERT_EQ(cp1250::toUnicode(*byte), codePoint) << static_cast<std::uint32_t>(codePoint);
        }
    }
    // Each accepted code point decodes from its own byte, so a count of 256 means that all bytes
    // are reached.
    EXPECT_EQ(encodable, 256);
}

struct CzechLetter {
    const char* utf8;
    // Unsigned, so that values such as 0x8A fit in the braces without narrowing where char is
    // signed.
    unsigned char byte;
};

class Cp1250Letters : public ::testing::TestWithParam<CzechLetter> {};

TEST_P(Cp1250Letters, MapToTheirCodePageBytes) {
    const auto& [utf8, byte] = GetParam();
    EXPECT_EQ(cp1250::fromUtf8(utf8), std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(cp1250::toUtf8(std::string(1, static_cast<char>(byte))), utf8);
}

INSTANTIATE_TEST_SUITE_P(CzechAndNeighbours, Cp1250Letters,
                         ::testing::Values(CzechLetter{"Š", 0x8A}, CzechLetter{"ž", 0x9E},
                                           CzechLetter{"Č", 0xC8}, CzechLetter{"ě", 0xEC},
                                           CzechLetter{"ř", 0xF8}, CzechLetter{"ů", 0xF9},
                                           CzechLetter{"Ä", 0xC4}, CzechLetter{"ľ", 0xBE},
                                           CzechLetter{"€", 0x80}, CzechLetter{"„", 0x84}));

TEST(Cp1250, RefusesCharactersOutsideTheCodePage) {
    EXPECT_FALSE(cp1250::fromUtf8("ñ").has_value());       // Latin-1, not in 1250
    EXPECT_FALSE(cp1250::fromUtf8("😀").has_value());       // outside the BMP
    EXPECT_FALSE(cp1250::encode(u"a\u0416b").has_value()); // Cyrillic
    EXPECT_FALSE(cp1250::encode(u"\xD83D").has_value());   // a lone surrogate
    EXPECT_THROW(cp1250::literal("ñ"), std::logic_error);
}

TEST(Cp1250, RefusesMalformedUtf8) {
    // In order: a lead byte without its continuation, an overlong "/", an encoded surrogate, a
    // byte that UTF-8 never uses, and a continuation byte without a lead.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80"}) {
        EXPECT_FALSE(cp1250::fromUtf8(bad).has_value()) << bad;
    }
}

TEST(Cp1250, DecodesAndEncodesWholeTexts) {
    const std::string text = cp1250::literal("Příliš žluťoučký kůň");
    // One byte for each character: 6 + 1 + 9 + 1 + 3 is 20, fewer than the UTF-8 source text
    // takes.
    EXPECT_EQ(text.size(), 20u);
    EXPECT_EQ(cp1250::decode(text), u"Příliš žluťoučký kůň");
    EXPECT_EQ(cp1250::encode(u"Příliš žluťoučký kůň"), text);
}

} // namespace
} // namespace tarabus
