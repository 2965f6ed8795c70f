/*
 * Reads tables with readCorpusTable and checks the categories, rows and errors that come back. Two
 * tests cover good input, in UTF-8 and in code page 1250; the sentence comes out in code page 1250
 * from both. The parameterized test takes tables with one bad line each and expects one error at
 * that line, and the last test has two bad lines around a good one. Errors are returned as a list
 * in the table, next to the rows.
 */
#include "slovnik_tool/corpus_table.h"
#include "tests/core/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The table of sentences as its authors write it: every field read, and each
// kind of slip named at its line.
namespace tarabus::slovnik {
namespace {

using testing::cp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(CorpusTable, ReadsEveryFieldOfARow) {
    const CorpusTable table = readCorpusTable("# Poznámka smí mít cokoli, i \xF0\x9F\x98\x80\n"
                                              "\n"
                                              "kategorie:  pocasi \t zdravi\n"
                                              "pocasi | zena | bez-otazniku | tema prs, dest ;ne "
                                              "mam; heslo jak se mas? | Prší | leje?\r\n"
                                              "  kategorie: jidlo\n"
                                              "jidlo|muz|otazniky|odpoved|Mám hlad\n");
    // The text after << is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(table.errors.empty()) << table.errors.front().message;
    EXPECT_THAT(table.categories, ElementsAre("pocasi", "zdravi", "jidlo"));
    ASSERT_EQ(table.rows.size(), 2u);
    const CorpusRow& row = table.rows[0];
    EXPECT_EQ(row.line, 4);
    EXPECT_EQ(row.category, "pocasi");
    EXPECT_EQ(row.gender, "zena");
    EXPECT_TRUE(row.withoutQuestionMarks);
    // The first four bars separate fields; a later one belongs to the sentence.
    EXPECT_EQ(row.sentence, cp("Prší | leje?"));
    ASSERT_EQ(row.conditions.size(), 3u);
    EXPECT_EQ(row.conditions[0].kind, ConditionKind::Topic);
    EXPECT_THAT(row.conditions[0].stems, ElementsAre("prs", "dest"));
    EXPECT_EQ(row.conditions[1].kind, ConditionKind::NotEntry);
    EXPECT_EQ(row.conditions[1].entry, "mam");
    EXPECT_EQ(row.conditions[2].kind, ConditionKind::Entry);
    EXPECT_EQ(row.conditions[2].entry, "jak se mas?");
    EXPECT_EQ(table.rows[1].line, 6);
    EXPECT_FALSE(table.rows[1].withoutQuestionMarks);
    EXPECT_EQ(table.rows[1].conditions[0].kind, ConditionKind::Answered);
}

TEST(CorpusTable, ReadsCodePage1250AsTheProgramDecides) {
    // These bytes are not valid UTF-8 and must come through unchanged. Unlike a stem, an entry
    // name may carry a diacritic.
    const CorpusTable table = readCorpusTable(cp("kategorie: a\r\na|muz|otazniky|heslo "
                                                 "děkuju|Děkuji\r\n"));
    ASSERT_TRUE(table.errors.empty()) << table.errors.front().message;
    EXPECT_EQ(table.rows[0].conditions[0].entry, cp("děkuju"));
    EXPECT_EQ(table.rows[0].sentence, cp("Děkuji"));
}

struct ErrorCase {
    const char* name;
    std::string table; // bytes as in the file
    int line;
    const char* says;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kKat = "kategorie: a b\n";
// The byte-order mark settles that a table is UTF-8, so 0xFF after it is reported instead of being
// read in the code page. A CR is accepted right before LF, as the first test shows, but not inside
// a line. In "kategorie: c a" the new name c passes, and the error names a with the line that
// declared it first. Stems must be written folded, in small letters without diacritics.
const ErrorCase kErrors[] = {
    {"a row before the categories", "a|muz|otazniky|odpoved|Ahoj\n" + kKat, 1,
     "před prvním řádkem kategorie:"},
    {"four fields", kKat + "a | muz | otazniky | Ahoj\n", 2, "4 pole"},
    {"one field", kKat + "Ahoj\n", 2, "1 pole"},
    {"a bad gender", kKat + "a|jiny|otazniky|odpoved|Ahoj\n", 2,
     "pohlaví je muz nebo zena, ne „jiny“"},
    {"a bad question-mark field", kKat + "a|muz|ano|odpoved|Ahoj\n", 2, "ne „ano“"},
    {"an empty sentence", kKat + "a|muz|otazniky|odpoved|  \n", 2, "chybí věta"},
    {"no condition", kKat + "a|muz|otazniky| |Ahoj\n", 2, "chybí očekávání"},
    {"an empty condition", kKat + "a|muz|otazniky|odpoved;|Ahoj\n", 2, "prázdná podmínka"},
    {"an unknown condition", kKat + "a|muz|otazniky|hesla ahoj|Ahoj\n", 2,
     "neznámá podmínka „hesla“"},
    {"heslo without an entry", kKat + "a|muz|otazniky|heslo |Ahoj\n", 2, "podmínka heslo chce"},
    {"ne without an entry", kKat + "a|muz|otazniky|ne|Ahoj\n", 2, "podmínka ne chce"},
    {"odpoved with more", kKat + "a|muz|otazniky|odpoved ahoj|Ahoj\n", 2, "nic dalšího"},
    {"tema without stems", kKat + "a|muz|otazniky|tema|Ahoj\n", 2, "aspoň jeden kmen"},
    {"an empty stem", kKat + "a|muz|otazniky|tema pes,,psi|Ahoj\n", 2, "prázdný kmen"},
    {"a stem with a capital", kKat + "a|muz|otazniky|tema Pes|Ahoj\n", 2, "kmen „Pes“"},
    {"a stem with a diacritic", kKat + "a|muz|otazniky|tema d\xC3\xA9\xC5\xA1\xC5\xA5|Ahoj\n", 2,
     "kmen „déšť“"},
    {"an unknown category", kKat + "c|muz|otazniky|odpoved|Ahoj\n", 2, "neznámá kategorie „c“"},
    {"a category declared twice", kKat + "kategorie: c a\n", 2, "„a“ je už vyhlášená na řádku 1"},
    {"a categories line without a name", "kategorie:  \n", 1, "nejmenuje žádnou"},
    {"a character outside the code page",
     kKat + "a|muz|otazniky|odpoved|Ahoj \xC4\x8D\xF0\x9F\x98\x80\n", 2, "U+1F600"},
    {"malformed UTF-8 after a byte-order mark",
     "\xEF\xBB\xBF" + kKat + "a|muz|otazniky|odpoved|\xFF\n", 2, "0xFF není platný text v UTF-8"},
    {"an unassigned byte of the code page", kKat + "a|muz|otazniky|odpoved|Ahoj\x98\n", 2, "0x98"},
    {"a control byte", kKat + "a|muz|otazniky|odpoved|Ahoj\x01\n", 2, "0x01"},
    {"a CR inside a line", kKat + "a|muz|otazniky|odpoved|Ahoj\rCau\n", 2, "0x0D"},
};

class CorpusTableError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CorpusTableError, IsNamedAtItsLine) {
    const CorpusTable table = readCorpusTable(GetParam().table);
    // Exactly one: a bad line must not bring follow-on errors from the good line before or after
    // it.
    ASSERT_EQ(table.errors.size(), 1u);
    EXPECT_EQ(table.errors[0].line, GetParam().line);
    EXPECT_EQ(table.errors[0].severity, Severity::Error);
    EXPECT_THAT(formatDiagnostic("t.txt", table.errors[0]),
                HasSubstr("t.txt:" + std::to_string(GetParam().line) + ": chyba: "));
    EXPECT_THAT(table.errors[0].message, HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(Slips, CorpusTableError, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CorpusTable, NamesEveryBadLineOnceAndGoesOn) {
    const CorpusTable table =
        readCorpusTable("kategorie: a\na|muz|x|tema P|Ahoj\na|muz|otazniky|odpoved|Ahoj\n"
                        "a|muz\n");
    ASSERT_EQ(table.errors.size(), 2u);
    EXPECT_EQ(table.errors[0].line, 2);
    EXPECT_EQ(table.errors[1].line, 4);
}

} // namespace
} // namespace tarabus::slovnik
