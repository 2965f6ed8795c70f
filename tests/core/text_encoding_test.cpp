/*
 * Pins how a text's encoding is detected and how UTF-8 is turned into code page 1250 with CR LF
 * line ends. Detection and conversion are tested apart, each through a table of named byte
 * strings, so a conversion case states its encoding itself. Two single tests add that code page
 * text passes through untouched and that converting in pieces gives the same as converting at
 * once.
 */
#include "core/text_encoding.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tarabus {
namespace {

using testing::cp;

const std::string kBom = "\xEF\xBB\xBF";

struct DetectionCase {
    const char* name;
    std::string bytes;
    TextEncoding expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the raw
// bytes.
void PrintTo(const DetectionCase& c, std::ostream* out) {
    *out << c.name;
}

class EncodingDetection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(EncodingDetection, TellsUtf8OnlyByItsMarkOrByWellFormedCharacters) {
    EXPECT_EQ(detectTextEncoding(GetParam().bytes), GetParam().expected) << GetParam().name;
}

// A validation piece is 64 KiB long; these texts cross its boundary.
std::string asciiThen(std::size_t asciiBytes, std::string_view tail) {
    // The leading two bytes are one well-formed character; without it the text would be plain
    // ASCII up to the tail. The tail therefore starts at offset asciiBytes + 2. With 65532 that is
    // 65534, so a three-byte character has two bytes before the 65536 boundary and one after it;
    // with 70000 the stray byte lies wholly in the second piece.
    return "\xC4\x8D" + std::string(asciiBytes, 'a') + std::string(tail);
}

// Plain ASCII and empty input count as Cp1250, while a leading mark decides for UTF-8 even when
// malformed bytes follow. Without the mark, a single malformed sequence anywhere is enough for
// Cp1250. Some literals are split because a hex escape would otherwise swallow a following letter
// such as the "a" of "au".
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingDetection,
    ::testing::Values(
        DetectionCase{"empty", "", TextEncoding::Cp1250},
        DetectionCase{"ascii", "#ahoj\nAhoj!\n", TextEncoding::Cp1250},
        DetectionCase{"mark-alone", kBom, TextEncoding::Utf8},
        DetectionCase{"mark-then-malformed",
                      kBom + "\xE8"
                             "au",
                      TextEncoding::Utf8},
        DetectionCase{"czech-utf8",
                      "#cau\n\xC4\x8C"
                      "au!\n",
                      TextEncoding::Utf8},
        DetectionCase{"czech-cp1250", cp("#cau\r\nČau, jak se máš?\r\n"), TextEncoding::Cp1250},
        // Two code-page bytes that happen to form a character, then one that does not.
        DetectionCase{"cp1250-looking-like-utf8-at-first",
                      "\xC5\xBE"
                      "a \xE1",
                      TextEncoding::Cp1250},
        DetectionCase{"overlong", "\xC0\xAF", TextEncoding::Cp1250},
        DetectionCase{"surrogate", "\xED\xA0\x80", TextEncoding::Cp1250},
        DetectionCase{"above-unicode", "\xF4\x90\x80\x80", TextEncoding::Cp1250},
        DetectionCase{"cut-at-the-end", "\xC4\x8D\xC4", TextEncoding::Cp1250},
        DetectionCase{"four-byte-character", "\xF0\x9F\x98\x80", TextEncoding::Utf8},
        DetectionCase{"malformed-after-first-piece", asciiThen(70000, "\xE1"),
                      TextEncoding::Cp1250},
        DetectionCase{"character-across-piece-boundary",
                      asciiThen(65532, "\xE2\x80\x9E"
                                       "x"),
                      TextEncoding::Utf8}));

struct ConversionCase {
    const char* name;
    std::string utf8;
    std::string cp1250;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class Utf8Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Utf8Conversion, GivesTheCodePageTextWithCrLf) {
    EXPECT_EQ(toCp1250Text(GetParam().utf8, TextEncoding::Utf8), GetParam().cp1250)
        << GetParam().name;
}

// What one character outside the code page, or one malformed byte, turns into.
const std::string kOutside(1, kUnmappableCharacter);

// An LF gains a CR only when none stands before it, and a lone CR stays. A complete character
// outside the code page gives one substitute however many bytes it has, but malformed bytes give
// one each: the three bytes of the cup become one, the two bytes cut off before "x" become two.
// The mark is dropped only at the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Conversion,
    ::testing::Values(
        ConversionCase{"lf", "a\nb\n", "a\r\nb\r\n"},
        ConversionCase{"cr-lf-kept", "a\r\nb", "a\r\nb"},
        ConversionCase{"cr-alone-kept", "a\rb", "a\rb"}, ConversionCase{"leading-lf", "\n", "\r\n"},
        ConversionCase{"mark-dropped", kBom + "ahoj", "ahoj"},
        ConversionCase{"czech", "Čau, jak se máš? „Dobře“ – 100 €",
                       cp("Čau, jak se máš? „Dobře“ – 100 €")},
        ConversionCase{"outside-code-page", "caf\xE2\x98\x95!", "caf" + kOutside + "!"},
        ConversionCase{"mark-inside", "a" + kBom, "a" + kOutside},
        ConversionCase{"malformed-bytes-each", kBom + "\xE8\xC4#\x80",
                       kOutside + kOutside + "#" + kOutside},
        ConversionCase{"cut-before-ascii", kBom + "\xE2\x80x", kOutside + kOutside + "x"}));

// Even the lone LF and the bytes of a mark at the end must survive, since only UTF-8 input is
// rewritten.
TEST(Cp1250Conversion, KeepsCodePageBytesAsTheyAre) {
    const std::string bytes = cp("Čau\nmáš\r\n") + kBom;
    EXPECT_EQ(toCp1250Text(bytes, TextEncoding::Cp1250), bytes);
}

TEST(Utf8Conversion, PiecesCutBeforeAsciiConvertAsTheWhole) {
    const std::string text = "#čau&ahoj\xF0\x9F\x98\x80\n\xE2\x80\x9EŽ\xC5\n";
    std::string pieces;
    // Each cut falls just before an ASCII byte, which can never continue a character, so no
    // character is torn apart. The \xC5 is incomplete in the whole text too, and so gives the same
    // substitute either way.
    for (const auto& piece : {"#čau", "&ahoj\xF0\x9F\x98\x80", "\n\xE2\x80\x9EŽ\xC5", "\n"}) {
        appendUtf8AsCp1250(piece, pieces);
    }
    EXPECT_EQ(pieces, toCp1250Text(text, TextEncoding::Utf8));
}

} // namespace
} // namespace tarabus
