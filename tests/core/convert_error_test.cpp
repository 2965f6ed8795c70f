/*
 * Fixes which texts count as a 32-bit signed integer and which are refused. Each row of the tables
 * runs under both prefix settings, so a "0x" number can be accepted by one and refused by the
 * other. tryStrToInt answers a bad text with an empty optional, while strToInt raises an error
 * that quotes it.
 */
#include "core/convert_error.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace tarabus {
namespace {

struct IntegerCase {
    std::string_view text;
    std::optional<std::int32_t> withZeroX;  // hexadecimal after "$" or "0x"
    std::optional<std::int32_t> dollarOnly; // hexadecimal after "$" only
};

// PrintToString adds quotation marks and escapes, so blanks, tabs and NUL bytes can be seen in a
// failure message.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(c.text));
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

class StrictIntegers : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(StrictIntegers, AcceptOnlyWholeNumbers) {
    const auto& c = GetParam();
    // Without a second argument both prefixes are accepted.
    EXPECT_EQ(tryStrToInt(c.text), c.withZeroX);
    EXPECT_EQ(tryStrToInt(c.text, HexPrefixes::DollarOnly), c.dollarOnly);
}

// Hexadecimal digits are taken as a 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000" is kMin,
// though decimal 2147483648 is refused. Leading zeros do not count towards the size. Leading
// spaces are skipped, and a sign goes before the "$".
INSTANTIATE_TEST_SUITE_P(
    Numbers, StrictIntegers,
    ::testing::Values(IntegerCase{"0", 0, 0}, IntegerCase{"123", 123, 123},
                      IntegerCase{"-5", -5, -5}, IntegerCase{"+7", 7, 7},
                      IntegerCase{"   42", 42, 42}, IntegerCase{"007", 7, 7},
                      IntegerCase{"2147483647", kMax, kMax}, IntegerCase{"-2147483648", kMin, kMin},
                      IntegerCase{"$FF", 255, 255}, IntegerCase{"$ff", 255, 255},
                      IntegerCase{"-$10", -16, -16}, IntegerCase{"$FFFFFFFF", -1, -1},
                      IntegerCase{"$80000000", kMin, kMin}, IntegerCase{"$0000000000FF", 255, 255},
                      IntegerCase{"0x1F", 31, std::nullopt}, IntegerCase{"0X1f", 31, std::nullopt},
                      IntegerCase{"-0x10", -16, std::nullopt}));

// The empty braces mean no value under either setting. A space may lead but not trail, and a tab
// may do neither. The last case gives its length of 2 explicitly; otherwise the view would end at
// the NUL and hold a valid "1".
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, StrictIntegers,
    ::testing::Values(IntegerCase{"", {}, {}}, IntegerCase{" ", {}, {}}, IntegerCase{"abc", {}, {}},
                      IntegerCase{"12 ", {}, {}}, IntegerCase{"1 2", {}, {}},
                      IntegerCase{"\t1", {}, {}}, IntegerCase{"-", {}, {}},
                      IntegerCase{"--1", {}, {}}, IntegerCase{"+-1", {}, {}},
                      IntegerCase{"1e3", {}, {}}, IntegerCase{"2147483648", {}, {}},
                      IntegerCase{"-2147483649", {}, {}},
                      IntegerCase{"99999999999999999999", {}, {}}, IntegerCase{"$", {}, {}},
                      IntegerCase{"0x", {}, {}}, IntegerCase{"$100000000", {}, {}},
                      IntegerCase{"$-1", {}, {}}, IntegerCase{"$G", {}, {}},
                      IntegerCase{"x10", {}, {}}, IntegerCase{std::string_view("1\0", 2), {}, {}}));

TEST(StrToInt, RaisesTheInvalidIntegerErrorWithTheWholeText) {
    EXPECT_EQ(strToInt(" -12"), -12);
    for (const std::string_view text : {"abc", "12 ", "", "0x10"}) {
        // "0x10" fails only when "0x" is not a prefix; with the other setting it would be 16 and
        // raise nothing.
        const auto prefixes =
            text == "0x10" ? HexPrefixes::DollarOnly : HexPrefixes::DollarAndZeroX;
        try {
            strToInt(text, prefixes);
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace tarabus
