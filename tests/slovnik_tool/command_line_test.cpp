/*
 * Parses argument lists with parseCommandLine and compares the outcome, which is either an
 * invocation or a Czech error text. The first test reads the fields of the invocation for the
 * commands and their options, defaults included. The second runs a table of bad argument lists and
 * looks for a fragment of the reason in the error. The arguments start at the command, without a
 * program name.
 */
#include "slovnik_tool/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, ReadsEachCommandWithItsOptions) {
    // Options stand on both sides of the file and the sentence here, so they must not shift which
    // argument is which.
    const auto explain =
        parseCommandLine({"explain", "--zena", "slovnik.txt", "Ahoj!", "--bez-otazniku"});
    // The invocation is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(explain.invocation) << explain.error;
    EXPECT_EQ(explain.invocation->command, Command::Explain);
    EXPECT_EQ(explain.invocation->path, "slovnik.txt");
    EXPECT_EQ(explain.invocation->sentence, "Ahoj!");
    EXPECT_EQ(explain.invocation->gender, "zena");
    EXPECT_TRUE(explain.invocation->withoutQuestionMarks);

    const auto byDefault = parseCommandLine({"explain", "s.txt", "-"});
    ASSERT_TRUE(byDefault.invocation) << byDefault.error;
    EXPECT_EQ(byDefault.invocation->gender, "muz");
    EXPECT_FALSE(byDefault.invocation->withoutQuestionMarks);
    EXPECT_EQ(byDefault.invocation->sentence, "-");

    // After "--" an argument that looks like an option is taken as the sentence.
    const auto dashed = parseCommandLine({"explain", "s.txt", "--", "--muz"});
    ASSERT_TRUE(dashed.invocation) << dashed.error;
    EXPECT_EQ(dashed.invocation->sentence, "--muz");

    const auto check = parseCommandLine({"check", "s.txt"});
    ASSERT_TRUE(check.invocation);
    EXPECT_EQ(check.invocation->command, Command::Check);
    const auto unanswered = parseCommandLine({"unanswered", "profily"});
    ASSERT_TRUE(unanswered.invocation);
    EXPECT_EQ(unanswered.invocation->command, Command::Unanswered);
    EXPECT_EQ(unanswered.invocation->path, "profily");
    const auto test = parseCommandLine({"test", "t.txt"});
    ASSERT_TRUE(test.invocation) << test.error;
    EXPECT_EQ(test.invocation->command, Command::Test);
    EXPECT_EQ(test.invocation->table, "t.txt");
    EXPECT_EQ(test.invocation->path, "") << "the dictionary beside the tool";
    EXPECT_EQ(parseCommandLine({"test", "t.txt", "s.txt"}).invocation->path, "s.txt");
    // The value of --corpus may be the next argument or follow "="; neither form may use up the
    // dictionary's place.
    for (const auto& arguments : {std::vector<std::string>{"check", "--corpus", "t.txt", "s.txt"},
                                  std::vector<std::string>{"check", "s.txt", "--corpus=t.txt"}}) {
        const auto corpus = parseCommandLine(arguments);
        ASSERT_TRUE(corpus.invocation) << corpus.error;
        EXPECT_EQ(corpus.invocation->path, "s.txt");
        EXPECT_EQ(corpus.invocation->table, "t.txt");
    }
    EXPECT_EQ(check.invocation->table, "");
    // No arguments at all count as a request for help, not as an error.
    EXPECT_EQ(parseCommandLine({}).invocation->command, Command::Help);
    EXPECT_EQ(parseCommandLine({"--help"}).invocation->command, Command::Help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithACzechReason) {
    // A value taken by an option does not count as a file: in "check --corpus t.txt" the table is
    // t.txt and the dictionary is missing. "--corpus" at the end and "--corpus=" get the same
    // reason, and "--corpusy" is unknown rather than read as "--corpus".
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"kontrola", "s.txt"}, "neznámý příkaz"},
        {{"check"}, "chybí soubor slovníku"},
        {{"check", "a.txt", "b.txt"}, "chybí soubor slovníku"},
        {{"check", "--muz", "a.txt"}, "neznámá volba --muz"},
        {{"explain", "s.txt"}, "jednu větu"},
        {{"explain", "s.txt", "a", "b"}, "jednu větu"},
        {{"explain", "s.txt", "a", "--muz", "--zena"}, "nejvýš jednu"},
        {{"explain", "s.txt", "a", "--otazniky"}, "neznámá volba"},
        {{"unanswered"}, "chybí složka profily"},
        {{"check", ""}, "jméno je prázdné"},
        {{"explain", "", "ahoj"}, "jméno souboru je prázdné"},
        {{"explain", "s.txt", ""}, "věta je prázdná"},
        {{"test"}, "tabulku vět"},
        {{"test", "t.txt", "s.txt", "x"}, "tabulku vět"},
        {{"test", "--zena", "t.txt"}, "neznámá volba --zena"},
        {{"test", "t.txt", ""}, "jméno souboru je prázdné"},
        {{"check", "s.txt", "--corpus"}, "chybí tabulka vět"},
        {{"check", "s.txt", "--corpus="}, "chybí tabulka vět"},
        {{"check", "s.txt", "--corpus", "a", "--corpus", "b"}, "nejvýš jednou"},
        {{"check", "s.txt", "--corpusy"}, "neznámá volba --corpusy"},
        {{"check", "--corpus", "t.txt"}, "chybí soubor slovníku"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        // front() needs at least one argument in every row; an empty list would mean help anyway.
        EXPECT_FALSE(parsed.invocation) << c.arguments.front();
        EXPECT_THAT(parsed.error, HasSubstr(c.reason));
    }
}

} // namespace
} // namespace tarabus::slovnik
