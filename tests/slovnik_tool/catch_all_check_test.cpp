/*
 * Feeds checkCatchAlls small dictionaries and checks which alternatives draw its warning. The
 * parameterized test puts one table row at a time behind an alternative that does not warn, and
 * the second test uses two entries to pin the line reported. The last one walks the word list of
 * common_words.h and looks up its words one by one.
 */
#include "slovnik_tool/catch_all_check.h"
#include "slovnik_tool/common_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Alternatives of only very common words answer almost any sentence; a phrase
// of three such words, or one word with a topic, does not.
namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;

struct CatchAllCase {
    const char* alternative; // as written after "#"
    bool warns;
};

void PrintTo(const CatchAllCase& c, std::ostream* out) {
    *out << c.alternative;
}

// A mark at the end does not count as a word: "mas_" and "kdo?" warn as one word, "jsi tu?" as
// two.
const CatchAllCase kCases[] = {{"mam", true},          {"jak?", true},      {"co ted", false},
                               {"a ty?", true},        {"jsi tu?", true},   {"mas_", true},
                               {"kdo jsi?", false},    {"tak ahoj", false}, {"jak se mas", false},
                               {"jak se mas?", false}, {"ahoj", false},     {"nevim", false},
                               {"co pes", false},      {"ano", false},      {"mam rad pivo", false},
                               {"to je", true},        {"kdo?", true}};

class CatchAll : public ::testing::TestWithParam<CatchAllCase> {};

TEST_P(CatchAll, WarnsOnlyAtOneOrTwoVeryCommonWords) {
    const std::string alternative = GetParam().alternative;
    // The first alternative must stay without a warning, so that the count below is that of the
    // tested one alone.
    const DictionaryLayout layout("#ahoj tarabusi&" + alternative + "\r\nA\r\nB\r\nC\r\n");
    const std::vector<Diagnostic> found = checkCatchAlls(layout);
    ASSERT_EQ(found.size(), GetParam().warns ? 1u : 0u);
    if (GetParam().warns) {
        EXPECT_EQ(found[0].line, 1);
        EXPECT_EQ(found[0].severity, Severity::Warning);
        EXPECT_THAT(found[0].message, HasSubstr("alternativa „" + alternative + "“ má jen velmi"));
    }
}

INSTANTIATE_TEST_SUITE_P(Alternatives, CatchAll, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CatchAll, IsFoundAtTheLineOfEachEntry) {
    const DictionaryLayout layout("#pes\r\nA\r\nB\r\nC\r\n\r\n#kocka&no\r\nD\r\nE\r\nF\r\n");
    const std::vector<Diagnostic> found = checkCatchAlls(layout);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 6);
    EXPECT_THAT(found[0].message, HasSubstr("„no“"));
}

// The lookup is a binary search: a word out of order is not found.
TEST(VeryCommonWords, EveryWordOfTheListIsFound) {
    // Without this an empty list would pass, since the loop would check nothing.
    ASSERT_FALSE(veryCommonWords().empty());
    for (const std::string_view word : veryCommonWords()) {
        EXPECT_TRUE(isVeryCommonWord(word)) << word;
    }
    EXPECT_FALSE(isVeryCommonWord("ahoj"));
    EXPECT_FALSE(isVeryCommonWord(""));
}

} // namespace
} // namespace tarabus::slovnik
