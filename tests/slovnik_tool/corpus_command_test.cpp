/*
 * Runs the tool in-process through runTool, with string streams to catch its output, on files
 * written to a temporary folder. The fixture holds one dictionary of three entries, and the tests
 * write their own tables. The first two tests cover the `test` command, its text and its exit
 * status. The other two cover `check --corpus`, where a good table adds warnings to the
 * dictionary's own findings and a malformed one gives the error status.
 */
#include "slovnik_tool/commands.h"
#include "tests/core/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

// What an author reads from `test` and `check --corpus`, and the status that
// a script goes by.
namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class CorpusCommand : public ::testing::Test {
protected:
    // The streams live for one call, so the output of one run never mixes into the next.
    ToolRun run(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runTool(arguments, out, err);
        return {status, out.str(), err.str()};
    }

    ToolRun test(std::string_view table) {
        return run({"test", m_folder.write("t.txt", table), m_dictionary});
    }

    // Must stay declared before m_dictionary: members are initialized in declaration order, and
    // the dictionary is written into this folder.
    testing::TempFolder m_folder;
    // A UTF-8 dictionary as an editor saves it.
    std::string m_dictionary = m_folder.write("s.txt", "#mam\nAha.\nNo vida.\nHm.\n\n"
                                                       "#prsi&leje\nDéšť!\nPrší.\nSlota.\n\n"
                                                       "#mam hlad\nNajez se.\nDobrou chuť.\n"
                                                       "Uvař si.\n");
};

TEST_F(CorpusCommand, PrintsEachMissAndTheSharesOfTheCategories) {
    const ToolRun result = test("kategorie: pocasi jidlo\n"
                                "pocasi|zena|bez-otazniku|tema prs|Leje?\n"
                                "jidlo|muz|otazniky|odpoved|Mám hlad\n"
                                "pocasi|muz|otazniky|odpoved|Nazdar\n"
                                "jidlo|muz|otazniky|heslo mam|Mám psa\n");
    EXPECT_EQ(result.status, kWarnings) << result.err;
    const std::string table = m_folder.file("t.txt");
    EXPECT_EQ(result.out,
              table + ":2: nesedí: „Leje?“ (žena, bez otazníků) – odpověděla položka „prsi“ (" +
                  m_dictionary +
                  ":6, alternativa „leje“): „Déšť!“ / „Prší.“ / „Slota.“; čeká se: kmen prs v "
                  "každé odpovědi, nemají ho odpovědi č. 1 a 3\n" +
                  table + ":3: nesedí: „Mám hlad“ (muž) – odpověděla všeobecná položka „mam“ (" +
                  m_dictionary +
                  ":1): „Aha.“ / „No vida.“ / „Hm.“; čeká se: odpověď vlastní položky, ne "
                  "náhradní ani všeobecná\n" +
                  table +
                  ":4: nesedí: „Nazdar“ (muž) – přišla náhradní odpověď; čeká se: "
                  "odpověď vlastní položky, ne náhradní ani všeobecná\n"
                  "pocasi: 0 z 2 sedí (0,0 %)\n"
                  "jidlo: 1 z 2 sedí (50,0 %)\n"
                  "celkem: 1 z 4 sedí (25,0 %)\n");
}

TEST_F(CorpusCommand, ExitsByWhetherEveryRowFits) {
    // An answer needs one of the listed stems, not all: dest, prs and slot cover one answer each,
    // while slot alone leaves answers 1 and 2 without. An entry name counts with its marks, so
    // "mam hlad?" is not "mam hlad".
    const struct {
        const char* table;
        int status;
        const char* says;
    } cases[] = {
        {"kategorie: a\na|muz|otazniky|tema dest,prs,slot|Prší\n", kClean,
         "celkem: 1 z 1 sedí (100,0 %)"},
        {"kategorie: a\na|muz|otazniky|tema slot|Prší\n", kWarnings, "nemají ho odpovědi č. 1 a 2"},
        {"kategorie: a\na|muz|otazniky|tema|Prší\na|muz|x|odpoved|Prší\n", kErrors,
         "t.txt:3: chyba: otazníky"},
        {"kategorie: a\na|muz|otazniky|heslo mam hlad?|Prší\n", kErrors,
         "t.txt:2: chyba: slovník nemá položku „mam hlad?“"},
    };
    for (const auto& c : cases) {
        const ToolRun result = test(c.table);
        EXPECT_EQ(result.status, c.status) << c.table;
        EXPECT_THAT(result.out, HasSubstr(c.says)) << c.table;
        // The third table has a good row before the bad one, yet no total may appear.
        if (c.status == kErrors) {
            EXPECT_THAT(result.out, Not(HasSubstr("celkem"))) << "nothing is run";
        }
    }
}

TEST_F(CorpusCommand, CheckWarnsWhereAnEarlierEntryTakesTheSentence) {
    const std::string table = m_folder.write("t.txt", "kategorie: a\n"
                                                      "a|muz|otazniky|heslo mam hlad|Mám hlad\n");
    const ToolRun result = run({"check", m_dictionary, "--corpus", table});
    EXPECT_EQ(result.status, kWarnings);
    EXPECT_THAT(result.out,
                HasSubstr(m_dictionary + ":1: varování: položka odpovídá na větu „Mám hlad“ (" +
                          table +
                          ":2), pro kterou je napsaná pozdější položka „mam hlad“ na "
                          "řádku 11\n"));
    // The dictionary's own findings stay: "mam hlad" can never answer.
    EXPECT_THAT(result.out, HasSubstr(":11: varování: alternativa „mam hlad“ nikdy neodpoví"));
    const ToolRun equal = run({"check", m_dictionary, "--corpus=" + table});
    EXPECT_EQ(equal.out, result.out);
    EXPECT_THAT(run({"check", m_dictionary}).out, Not(HasSubstr("odpovídá na větu")));
}

TEST_F(CorpusCommand, CheckRefusesABadTable) {
    const std::string table = m_folder.write("t.txt", "a|muz|otazniky|odpoved|Ahoj\n");
    const ToolRun result = run({"check", m_dictionary, "--corpus", table});
    EXPECT_EQ(result.status, kErrors);
    EXPECT_THAT(result.out, HasSubstr(table + ":1: chyba: řádek s větou před prvním řádkem"));
}

} // namespace
} // namespace tarabus::slovnik
