/*
 * Checks whole texts against the words expected of them, then feeds a splitter byte by byte to
 * test its limit, word numbers and reset. The table fixes the edge cases: a first word exists even
 * when it is empty, and trailing blanks open no further one. Digits and signs such as the comma
 * vanish without parting a word.
 */
#include "core/word_splitter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarabus {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
    std::string text;
    Words words;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside SplitCase.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class WordSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WordSplitting, FollowsTheWordRules) {
    EXPECT_EQ(splitWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSplitting,
    ::testing::Values(SplitCase{"jak se mas", {"jak", "se", "mas"}},
                      SplitCase{"jak   se", {"jak", "se"}}, SplitCase{" ahoj", {"", "ahoj"}},
                      SplitCase{"ahoj   ", {"ahoj"}}, SplitCase{"123", {""}}, SplitCase{"", {""}},
                      SplitCase{"win98", {"win"}},
                      SplitCase{"ca,u!", {"cau"}}, // punctuation does not separate
                      SplitCase{"a,b c", {"ab", "c"}},
                      SplitCase{"[x]^{y}", {"[x]^{y}"}},     // signs above 64 are letters
                      SplitCase{"a\tb\rc", {"abc"}},         // only the space separates
                      SplitCase{"\xE8\xE1j", {"\xE8\xE1j"}}, // bytes from 128 up are letters
                      SplitCase{"1 2 x", {"", "x"}}));

TEST(WordSplitter, KeepsOnlyTheWordsItIsAskedFor) {
    WordSplitter pattern(5, 3);
    for (const char byte : std::string("a bb ccc dddd e f g")) {
        pattern.feed(byte);
    }
    // Numbers start at 0, so seven words end at 6 although only five are kept. The second
    // argument, 3, does not cut "dddd" short.
    EXPECT_EQ(pattern.lastWordNumber(), 6u);
    EXPECT_EQ(pattern.words(), (Words{"a", "bb", "ccc", "dddd", "e"}));
    pattern.reset();
    pattern.feed('x');
    EXPECT_EQ(pattern.words(), Words{"x"});
    EXPECT_EQ(pattern.lastWordNumber(), 0u);
}

} // namespace
} // namespace tarabus
