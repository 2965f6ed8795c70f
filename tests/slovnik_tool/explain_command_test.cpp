/*
 * Runs the explain command through runTool on one fixed dictionary and looks for fragments of the
 * text it prints. The helper explain() puts the command and the path before the given sentence and
 * options, expects a clean status and returns the output. The tests cover an ordinary answer, the
 * stock replies with their reasons, and the word that closes the program.
 */
#include "slovnik_tool/commands.h"
#include "tests/core/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

// What an author reads: the entry, the alternative and its line, the three
// answers, the reasons of earlier candidates, or the stock replies and why.
namespace tarabus::slovnik {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class ExplainCommand : public ::testing::Test {
protected:
    // The first element is the sentence and options may follow. The status is checked with EXPECT
    // because ASSERT works only in functions that return void.
    std::string explain(const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"explain", m_path};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runTool(arguments, out, err), kClean) << err.str();
        return out.str();
    }

    // Must stay declared before m_path: members are initialized in this order, and the path comes
    // from writing into the folder.
    testing::TempFolder m_folder;
    std::string m_path = m_folder.write(
        "slovnik.txt", testing::cp("#ahoj_&jak se mas?\r\nMuži\r\nM2\r\nM3\r\n"
                                   "#pozdrav&ahoj&cau\r\nAhoj!\r\nČau!\r\nNazdar!\r\n"
                                   "#konec\r\nSbohem\r\nS2\r\nS3\r\n#tarabus"));
};

TEST_F(ExplainCommand, NamesTheAnsweringEntryItsAnswersAndTheEarlierCandidates) {
    const std::string out = explain({"Čau, ahoj!", "--zena"});
    EXPECT_THAT(out, AllOf(HasSubstr("kódování CP1250"), HasSubstr("„cau, ahoj!“"),
                           HasSubstr("Odpoví položka „pozdrav“ z řádku 5, alternativa „ahoj“"),
                           HasSubstr("1. Ahoj!"), HasSubstr("2. Čau!"), HasSubstr("3. Nazdar!"),
                           HasSubstr("řádek 1 „ahoj_“: platí jen pro muže"),
                           HasSubstr("PohlaviUzivatele=zena")));
}

TEST_F(ExplainCommand, GivesTheStockRepliesInTheUsersFormAndTheReason) {
    const std::string woman = explain({"Nazdárek", "--zena"});
    EXPECT_THAT(woman, AllOf(HasSubstr("Žádná alternativa"), HasSubstr("Co jsi chtěla touhle")));
    // Without an option the user is a man, so the stock reply changes from "chtěla" to "chtěl".
    EXPECT_THAT(explain({"nazdarek"}), HasSubstr("Co jsi chtěl touhle"));
    EXPECT_THAT(explain({"Tarabus"}), HasSubstr("končí přesně na konci souboru"));
    // The sentence has the right words but no question mark. With --bez-otazniku the mark no
    // longer counts, and the same alternative answers.
    EXPECT_THAT(explain({"Jak se máš"}), HasSubstr("„jak se mas?“: je otázka (má „?“), věta ne"));
    EXPECT_THAT(explain({"Jak se máš", "--bez-otazniku"}),
                HasSubstr("alternativa „jak se mas?“ na řádku 1"));
}

TEST_F(ExplainCommand, SaysThatOnlyTheBareWordClosesTheProgram) {
    // Case does not matter, but a single exclamation mark is enough for the closing message to
    // stay out.
    EXPECT_THAT(explain({"KONEC"}), HasSubstr("program zavře"));
    EXPECT_THAT(explain({"Konec!"}), Not(HasSubstr("program zavře")));
}

} // namespace
} // namespace tarabus::slovnik
