/*
 * Runs checkDictionary over small dictionaries given as raw bytes and compares the findings with a
 * table. A row of kCases lists the expected line, severity and message fragment of its findings.
 * The parameterized test gets the findings through check(), compares their number first and then
 * goes through them pair by pair, so an extra finding fails a case just as a missing one does. The
 * last test pins the text form that formatDiagnostic gives a finding.
 */
#include "slovnik_tool/dictionary_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Each kind of mistake an author makes, in a small dictionary of its own, and
// the finding that names it at its line.
namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;

struct Finding {
    int line;
    Severity severity;
    const char* says;
};

// A missing or empty answer is reported at the "#" line with the number of the answer, while a bad
// byte or a stray mark is reported at the line where it stands. LF line ends are an error in the
// plain dictionary made for them, yet the two UTF-8 cases use LF and expect no finding for it.
struct CheckCase {
    const char* name;
    const char* dictionary; // bytes as in the file
    // In the order in which the check reports them, since the test compares by index.
    std::vector<Finding> findings;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<Diagnostic> check(std::string_view bytes) {
    // The check takes the raw bytes as well as the source read from them, and both must come from
    // the same text. A row's const char* becomes a view that ends at the first zero byte, so a
    // case with such a byte would be cut short.
    return checkDictionary(bytes, readDictionarySource(bytes));
}

constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;

const CheckCase kCases[] = {
    {"a clean dictionary",
     "Komentar.\r\n\r\n#ahoj&cau\r\nA\r\nB\r\nC\r\n\r\n#jak to jde?\r\nD\r\nE\r\nF",
     {}},
    {"a byte that is no text", "#ahoj\r\nA\x01\r\nB\r\nC\r\n", {{2, kError, "0x01"}}},
    {"an unassigned byte of the code page", "#ahoj\r\nA\x98\r\nB\r\nC\r\n", {{2, kError, "0x98"}}},
    {"LF line ends", "#ahoj\nA\nB\nC\n", {{1, kError, "LF"}}},
    {"CR line ends", "#ahoj\rA\rB\rC\r", {{1, kError, "CR"}}},
    {"text after Ctrl+Z", "#ahoj\r\nA\r\nB\r\nC\r\n\x1A#cau\r\n", {{5, kWarning, "Ctrl+Z"}}},
    {"fewer than three answers",
     "#ahoj\r\nA\r\nB\r\n\r\n#cau\r\nC\r\nD\r\nE\r\n",
     {{1, kError, "č. 3"}}},
    {"an empty first answer", "#ahoj\r\n\r\nB\r\nC\r\n", {{1, kError, "č. 1"}}},
    {"an ampersand at the end of the line",
     "#ahoj&\r\nA\r\nB\r\nC\r\n",
     {{1, kError, "na konci řádku"}}},
    {"a lone marker", "#\r\nahoj\r\nA\r\nB\r\nC\r\n", {{1, kError, "osamělé"}}},
    {"a marker at the end of the file",
     "#ahoj\r\nA\r\nB\r\nC\r\n#",
     {{5, kError, "konci souboru"}}},
    {"a marker in an answer", "#ahoj\r\nA\r\nB # C\r\nD\r\n", {{3, kError, "uprostřed řádku"}}},
    {"an ampersand in an answer", "#ahoj\r\nA & B\r\nC\r\nD\r\n", {{2, kError, "mimo řádek"}}},
    {"an ampersand in the comment",
     "Ty & ja\r\n#ahoj\r\nA\r\nB\r\nC\r\n",
     {{1, kError, "mimo řádek"}}},
    {"a fourth answer",
     "#ahoj\r\nA\r\nB\r\nC\r\nD\r\n\r\n#cau\r\nE\r\nF\r\nG\r\n",
     {{5, kWarning, "nikdy nepoužije"}}},
    {"six words", "#a b c d e f\r\nA\r\nB\r\nC\r\n", {{1, kWarning, "6 slov"}}},
    {"a capital", "#Ahoj\r\nA\r\nB\r\nC\r\n", {{1, kWarning, "„Ahoj“"}}},
    {"a diacritic",
     "#d\xEC"
     "kuju\r\nA\r\nB\r\nC\r\n",
     {{1, kWarning, "děkuju"}}},
    {"a leading space", "# ahoj\r\nA\r\nB\r\nC\r\n", {{1, kWarning, "mezerou"}}},
    {"an empty alternative", "#ahoj&&cau\r\nA\r\nB\r\nC\r\n", {{1, kWarning, "prázdná"}}},
    {"an ignored character", "#ahoj,cau\r\nA\r\nB\r\nC\r\n", {{1, kWarning, "„,“"}}},
    {"the same alternative twice",
     "#ahoj&cau&ahoj\r\nA\r\nB\r\nC\r\n",
     {{1, kWarning, "tu už je"}}},
    {"an alternative that an earlier entry always takes",
     "#ahoj\r\nA\r\nB\r\nC\r\n#ahoj tarabusi&cau\r\nD\r\nE\r\nF\r\n",
     {{5, kWarning, "„ahoj tarabusi“ nikdy neodpoví: dřív vždy odpoví „ahoj“ z řádku 1"}}},
    {"an entry that never answers",
     "#ahoj&cau\r\nA\r\nB\r\nC\r\n#cau ahoj&ahoj\r\nD\r\nE\r\nF\r\n",
     {{5, kWarning, "„cau ahoj“"},
      {5, kWarning, "„ahoj“ tu už je"},
      {5, kWarning, "položka nikdy neodpoví:"}}},
    {"taken for one gender only",
     "#ahoj_\r\nA\r\nB\r\nC\r\n#ahoj\r\nD\r\nE\r\nF\r\n",
     {{5, kWarning, "„ahoj“ nikdy neodpoví mužům"}, {5, kWarning, "položka nikdy neodpoví mužům"}}},
    {"taken without question marks only",
     "#ahoj?\r\nA\r\nB\r\nC\r\n#ahoj\r\nD\r\nE\r\nF\r\n",
     {{5, kWarning, "„ahoj“ nikdy neodpoví se zapnutým NepouzivatOtazniky"},
      {5, kWarning, "položka nikdy neodpoví se zapnutým NepouzivatOtazniky"}}},
    {"the same words in one entry are no overlap",
     "#jak se mas?&jak se mas&mas se jak\r\nA\r\nB\r\nC\r\n",
     {{1, kWarning, "tu už je"}}},
    {"a longer alternative after a shorter one of its entry",
     "#udelej&udelej mi&jak se mas?&jak se mas\r\nA\r\nB\r\nC\r\n",
     {{1, kWarning,
       "„udelej mi“ je zbytečná: všechny její věty dřív vezme alternativa téže "
       "položky „udelej“ z řádku 1"}}},
    {"gendered twins do not hide each other",
     "#ahoj_\r\nA\r\nB\r\nC\r\n#ahoj-\r\nD\r\nE\r\nF\r\n",
     {}},
    {"an alternative of very common words only",
     "#pes&mam\r\nA\r\nB\r\nC\r\n",
     {{1, kWarning, "„mam“ má jen velmi častá slova"}}},
    {"a masculine address in an entry for women too",
     "#jsem doma\r\nA\r\nKde jsi byl?\r\nC\r\n",
     {{3, kWarning, "v mužském rodě („jsi byl“)"}}},
    {"UTF-8 with a character outside the code page",
     "#ahoj\nNazdar \xE2\x98\xBA\nB\nC\n",
     {{2, kWarning, "U+263A"}}},
    {"invalid UTF-8 after a byte-order mark",
     "\xEF\xBB\xBF#ahoj\nA\xFF\nB\nC\n",
     {{2, kError, "0xFF"}}},
};

class DictionaryCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DictionaryCheck, NamesEachMistakeAtItsLine) {
    const std::vector<Diagnostic> found = check(GetParam().dictionary);
    // Has to stop the test on a mismatch, or the loop could index past the expected findings. The
    // lambda runs only on failure and lists the findings in full, so that the odd one can be seen.
    ASSERT_EQ(found.size(), GetParam().findings.size()) << [&] {
        std::string all;
        for (const auto& d : found) {
            all += formatDiagnostic("slovnik.txt", d) + "\n";
        }
        return all;
    }();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Finding& expected = GetParam().findings[i];
        EXPECT_EQ(found[i].line, expected.line) << found[i].message;
        EXPECT_EQ(found[i].severity, expected.severity) << found[i].message;
        EXPECT_THAT(found[i].message, HasSubstr(expected.says));
    }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, DictionaryCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DiagnosticForm, IsTheCompilersForm) {
    // The path is printed as given, folder included, and the severity in Czech.
    EXPECT_EQ(formatDiagnostic("slovnik.txt", {12, Severity::Error, "text"}),
              "slovnik.txt:12: chyba: text");
    EXPECT_EQ(formatDiagnostic("a/b.txt", {1, Severity::Warning, "x"}), "a/b.txt:1: varování: x");
}

} // namespace
} // namespace tarabus::slovnik
