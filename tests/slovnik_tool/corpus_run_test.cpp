/*
 * Judges sentences of a corpus table against a dictionary built in memory. For a single row,
 * readCorpusTable parses it, unknownEntries confirms that the entries it names exist, and judgeRow
 * compares the answer with the row's conditions. The later tests work on whole tables: runCorpus
 * for the shares by category, unknownEntries for names that are lacking, and laterEntryWarnings
 * for sentences that an earlier entry takes from a later one. The last test has its own
 * dictionary, since its warnings depend on entry order and line numbers.
 */
#include "slovnik_tool/corpus_run.h"
#include "tests/core/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Each condition of a table row in front of the fault it is there to catch,
// each in a dictionary of a few entries.
namespace tarabus::slovnik {
namespace {

using testing::cp;
using ::testing::HasSubstr;

// An entry of a dictionary in code page 1250 with CR LF.
std::string entry(std::string_view pattern, std::string_view a, std::string_view b,
                  std::string_view c) {
    // Four lines to an entry, the pattern and three answers; the line numbers in the last test
    // count on that. cp() runs over the joined text, so callers pass plain literals and must not
    // convert them first.
    return cp("#" + std::string(pattern) + "\r\n" + std::string(a) + "\r\n" + std::string(b) +
              "\r\n" + std::string(c) + "\r\n");
}

// The order is part of what kRows expects, because an earlier entry goes first: „Mám auto“ gets
// "pes&auto&kolo", and "mam" at the end gets what is left, such as „Mám hlad“. The mark _ limits
// an alternative to men and - to women.
const std::string kDictionary =
    entry("jak se mas?", "Dobře, díky.", "Ujde to.", "Skvěle!") +
    entry("prsi&leje&dest", "Déšť je fajn na spaní.", "PRŠÍ? Tak deštník!", "Ať zaprší!") +
    entry("pes&auto&kolo", "To je zajímavé.", "Povídej.", "Aha.") +
    entry("jsem unaveny_", "Tak si lehni, kamaráde.", "Odpočiň si.", "Spánek pomůže.") +
    entry("jsem unavena-", "Tak si lehni, kamarádko.", "Odpočiň si.", "Spánek pomůže.") +
    entry("mam", "Aha.", "No vida.", "Hm.");

struct RowCase {
    const char* name;
    const char* row; // a row of a table that declares the category "a"
    bool fits;
    const char* unmet; // what the miss says is expected
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

// Stems are looked for in the folded answers, inside words too. With "prs,dest" the rain entry
// passes: dest is in „Déšť je fajn na spaní.“, both are in „PRŠÍ? Tak deštník!“ and prs is in „Ať
// zaprší!“. With dest alone answer 3 lacks it. A row without heslo also demands an answer from an
// entry that is not general, so "ne pes" still fails when "mam" answers.
const RowCase kRows[] = {
    {"a topic in every answer, capitals and diacritics folded",
     "a|muz|otazniky|tema prs,dest|Venku prší", true, ""},
    {"a grab-bag entry fails the topic", "a|muz|otazniky|tema pes,psi,psa|Mám psa a nové auto",
     false, "nemají ho odpovědi č. 1, 2 a 3"},
    {"one answer without the topic", "a|muz|otazniky|tema dest|Leje", false,
     "nemá ho odpověď č. 3"},
    {"a catch-all fails the topic", "a|muz|otazniky|tema hlad|Mám hlad", false,
     "odpověď vlastní položky k tématu"},
    {"a catch-all fails odpoved", "a|muz|otazniky|odpoved|Mám hlad", false,
     "ne náhradní ani všeobecná"},
    {"a catch-all fails every row without heslo", "a|muz|otazniky|ne pes|Mám hlad", false,
     "ne náhradní ani všeobecná"},
    {"a stock reply fails odpoved", "a|muz|otazniky|odpoved|Nazdárek", false,
     "ne náhradní ani všeobecná"},
    {"heslo alone judges, a catch-all too", "a|muz|otazniky|heslo mam|Mám hlad", true, ""},
    {"heslo misses another entry", "a|muz|otazniky|heslo prsi|Mám auto", false,
     "odpověď položky „prsi“"},
    {"heslo names the entry by its first alternative", "a|muz|otazniky|heslo pes|Mám auto", true,
     ""},
    {"ne misses the entry it names", "a|muz|otazniky|ne prsi; odpoved|Leje", false,
     "jiná položka než „prsi“"},
    {"ne holds for another entry", "a|muz|otazniky|ne mam|Leje a leje", true, ""},
    {"a woman gets her entry", "a|zena|otazniky|heslo jsem unavena-|Jsem unavená", true, ""},
    {"a man gets his entry", "a|muz|otazniky|heslo jsem unaveny_|Jsem unavený", true, ""},
    {"a woman never gets the man's entry", "a|zena|otazniky|heslo jsem unaveny_|Jsem unavený",
     false, "odpověď položky „jsem unaveny_“"},
    {"a sentence without a question mark misses a question",
     "a|muz|otazniky|heslo jak se mas?|Jak se máš", false, "odpověď položky „jak se mas?“"},
    {"bez-otazniku lets it answer", "a|muz|bez-otazniku|heslo jak se mas?|Jak se máš", true, ""},
    {"a question finds the question", "a|zena|otazniky|heslo jak se mas?|Jak se máš?", true, ""},
    {"every unmet condition is named", "a|muz|otazniky|ne pes; tema kol|Mám kolo", false,
     "„pes“; kmen kol v každé odpovědi, nemají ho odpovědi č. 1, 2 a 3"},
};

class CorpusRowJudged : public ::testing::TestWithParam<RowCase> {};

TEST_P(CorpusRowJudged, FitsOrNamesWhatItMisses) {
    // The categories line has to come first, as a row before it would be an error.
    const CorpusTable table = readCorpusTable("kategorie: a\n" + std::string(GetParam().row));
    ASSERT_TRUE(table.errors.empty()) << table.errors.front().message;
    const DictionaryLayout layout(kDictionary);
    // A misspelt entry name in kRows has to show here; otherwise a heslo row that expects a miss
    // would miss for the wrong reason.
    ASSERT_TRUE(unknownEntries(layout, table).empty());
    const RowVerdict verdict = judgeRow(layout, table.rows.at(0));
    EXPECT_EQ(verdict.fits(), GetParam().fits);
    // One row misses two conditions at once, and its expected fragment spans the "; " put between
    // them here.
    std::string unmet;
    for (const std::string& text : verdict.unmet) {
        unmet += (unmet.empty() ? "" : "; ") + text;
    }
    EXPECT_THAT(unmet, HasSubstr(GetParam().unmet));
}

INSTANTIATE_TEST_SUITE_P(Conditions, CorpusRowJudged, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CorpusRun, CountsEachCategoryInTheOrderDeclared) {
    // The declared order differs from that of the rows: pocasi is first in the rows, zdravi in the
    // shares. Of the three pocasi rows „Prší“ fits, „Mám hlad“ gets the general entry and „Leje“
    // has an answer without dest, which gives 1 of 3, or 33,3 %. A category without rows gets
    // words instead of a percentage, as there is no total to divide by.
    const CorpusTable table = readCorpusTable("kategorie: zdravi pocasi prazdna\n"
                                              "pocasi|muz|otazniky|odpoved|Prší\n"
                                              "zdravi|zena|otazniky|odpoved|Jsem unavená\n"
                                              "pocasi|muz|otazniky|odpoved|Mám hlad\n"
                                              "pocasi|muz|otazniky|tema dest|Leje\n");
    const CorpusResult result = runCorpus(DictionaryLayout(kDictionary), table);
    ASSERT_EQ(result.shares.size(), 3u);
    EXPECT_EQ(result.shares[0].category, "zdravi");
    EXPECT_EQ(shareText(result.shares[0]), "1 z 1 sedí (100,0 %)");
    EXPECT_EQ(result.shares[1].category, "pocasi");
    EXPECT_EQ(result.shares[1].fitting, 1u);
    EXPECT_EQ(result.shares[1].total, 3u);
    EXPECT_EQ(shareText(result.shares[1]), "1 z 3 sedí (33,3 %)");
    EXPECT_EQ(shareText(result.shares[2]), "žádná věta");
    EXPECT_EQ(result.verdicts.size(), 4u);
}

TEST(CorpusRun, NamesTheEntriesThatTheDictionaryLacks) {
    // Names after ne are looked up as well as those after heslo: "ne pes" passes, but "ne jak se
    // mas" does not, because the dictionary has that entry with "?".
    const CorpusTable table = readCorpusTable("kategorie: a\n"
                                              "a|muz|otazniky|heslo prsi|Prší\n"
                                              "a|muz|otazniky|ne pes; heslo kocka|Mám kočku\n"
                                              "a|muz|otazniky|ne jak se mas|Jak se máš?\n");
    const std::vector<Diagnostic> found = unknownEntries(DictionaryLayout(kDictionary), table);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].message, "slovník nemá položku „kocka“");
    EXPECT_EQ(found[1].line, 4);
    EXPECT_EQ(found[1].message, "slovník nemá položku „jak se mas“");
}

TEST(CorpusRun, WarnsAtTheEarlierEntryThatTakesTheSentenceOfALaterOne) {
    const DictionaryLayout layout(entry("mam", "Aha.", "No vida.", "Hm.") + "\r\n" +
                                  entry("pes", "Haf.", "Pejsek!", "Psi jsou fajn.") + "\r\n" +
                                  entry("mam hlad-", "Najez se.", "Dobrou chuť.", "Uvař si.") +
                                  entry("mam hlad", "Najez se.", "Dobrou chuť.", "Uvař si."));
    const CorpusTable table = readCorpusTable("kategorie: a\n"
                                              "a|muz|otazniky|heslo mam hlad|Mám hlad\n"
                                              "a|muz|otazniky|heslo mam|Mám psa\n"
                                              "a|zena|otazniky|heslo mam hlad-|Mám hlad\n"
                                              "a|muz|otazniky|tema hlad|Mám hlad\n"
                                              "a|muz|otazniky|heslo mam|Hodný pes\n");
    const std::vector<Diagnostic> found = laterEntryWarnings(layout, table, "t.txt");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(formatDiagnostic("s.txt", found[0]),
              "s.txt:1: varování: položka odpovídá na větu „Mám hlad“ (t.txt:2), pro kterou je "
              "napsaná pozdější položka „mam hlad“ na řádku 15");
    EXPECT_THAT(found[1].message, HasSubstr("(t.txt:4), pro kterou je napsaná pozdější položka "
                                            "„mam hlad-“ na řádku 11"));
    EXPECT_EQ(found[1].line, 1);
}

} // namespace
} // namespace tarabus::slovnik
