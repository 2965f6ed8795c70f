/*
 * Feeds small dictionaries to checkGenderForms and compares the diagnostics with what each answer
 * should raise. The table kCases drives one parameterised test, which wraps a pattern and an
 * answer into a four-line entry and expects either one warning quoting the offending words or
 * none. A separate test puts two entries into one dictionary and checks how the advice differs
 * with the kind of entry.
 */
#include "core/cp1250.h"
#include "slovnik_tool/gender_form_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// An answer that speaks to the user in the masculine is wrong for a woman;
// the program's own masculine and the user's first person are not addressed
// to anyone.
namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;

struct AnswerCase {
    // Written without the leading "#", which the test puts in front. In these rows a trailing "-"
    // marks an entry for women and "_" one for men.
    const char* pattern;
    const char* answer;  // UTF-8
    // The warning must quote exactly this span. For "Jsi unavený z práce?" it is "Jsi unavený",
    // ending at the adjective.
    const char* address; // the words named in the warning; null: no warning
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case shows its
// sentence instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.answer;
}

// "Kde jsi byl?" appears under three patterns: it warns under "ahoj" and "jsem doma-" but not
// under "jsem doma_", so the entry decides as well as the wording. The rows with null sit close to
// warning ones: "Udělal sis radost?" warns, "Udělal jsem to." does not.
const AnswerCase kCases[] = {
    // masculine participles beside "jsi", "sis", "ses", "bys"
    {"ahoj", "Kde jsi byl?", "jsi byl"},
    {"ahoj", "Byl jsi tam někdy?", "Byl jsi"},
    {"ahoj", "Udělal sis radost?", "Udělal sis"},
    {"ahoj", "Už ses bál, co?", "ses bál"},
    {"ahoj", "Co bys chtěl dělat?", "bys chtěl"},
    {"ahoj", "Co jsi chtěl říct?", "jsi chtěl"},
    {"ahoj", "Už jsi to někdy viděl?", "jsi to někdy viděl"},
    {"ahoj", "Tys mě ale vylekal!", "Tys mě ale vylekal"},
    {"ahoj", "UDĚLAL JSI TO!", "UDĚLAL JSI"},
    {"ahoj", "Kdybys mě potřeboval, jsem tu.", "Kdybys mě potřeboval"},
    // masculine adjectives and "rád", "sám"
    {"ahoj", "Jsi unavený?", "Jsi unavený"},
    {"ahoj", "Jsi unavený z práce?", "Jsi unavený"},
    {"ahoj", "Jsi dneska nějaký unavený.", "Jsi dneska nějaký unavený"},
    {"ahoj", "Jsi hodný kluk.", "Jsi hodný kluk"},
    {"ahoj", "Seš chytrý!", "Seš chytrý"},
    {"ahoj", "Seš fakt dobrej.", "Seš fakt dobrej"},
    {"ahoj", "Nebuď smutný, to přejde.", "Nebuď smutný"},
    {"ahoj", "Budeš rád.", "Budeš rád"},
    {"ahoj", "Jsi tu sám?", "Jsi tu sám"},
    {"ahoj", "Rád bys to věděl?", "Rád bys"},
    {"ahoj", "Máš ho rád?", "Máš ho rád"},
    {"ahoj", "Chceš být sám?", "být sám"},
    {"ahoj", "Cítíš se dneska unavený?", "Cítíš se dneska unavený"},
    {"ahoj", "Jsi hlavně ten nejlepší uživatel.", "Jsi hlavně ten nejlepší uživatel"},
    // a woman's entry
    {"jsem doma-", "Kde jsi byl?", "jsi byl"},
    // no address to the user in the masculine
    {"ahoj", "Jsem rád, že jsi tady.", nullptr},
    {"ahoj", "Jsem rád že jsi tady.", nullptr},
    {"ahoj", "Udělal jsem to.", nullptr},
    {"ahoj", "Rád jsem tě poznal.", nullptr},
    {"ahoj", "Já jsem byl v Praze.", nullptr},
    {"ahoj", "Jsi úžasná.", nullptr},
    {"ahoj", "Kde jsi byla?", nullptr},
    {"ahoj", "Nejsi sama.", nullptr},
    {"ahoj", "Jsi tady a já jsem rád.", nullptr},
    {"ahoj", "Jsi můj anděl.", nullptr},
    {"ahoj", "Myslím, že jsi skvělý člověk.", nullptr},
    {"ahoj", "Budeš mít nový telefon.", nullptr},
    {"ahoj", "Jsi tu celý den sama?", nullptr},
    {"ahoj", "Jsi připravená na nový den?", nullptr},
    {"ahoj", "Jsi fakt cool.", nullptr},
    {"ahoj", "Nemusíš být smutná.", nullptr},
    {"ahoj", "Nech mě být samotného.", nullptr},
    {"ahoj", "Vyřiď doma, že máš moc hodný počítač.", nullptr},
    {"ahoj", "Jak jsi to myslel, nebo myslela?", nullptr},
    {"ahoj", "Hlavně buď v pohodě.", nullptr},
    {"ahoj", "Jsi kluk, nebo holka?", nullptr},
    {"ahoj", "Jsi? Byl jsem tam.", nullptr},
    // a man's entry
    {"jsem doma_", "Kde jsi byl?", nullptr},
    {"jsem doma_&jsem tu_", "Sám jsi to chtěl.", nullptr},
};

class GenderForms : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(GenderForms, WarnAtAMasculineAddressInAnEntryForWomen) {
    const AnswerCase& c = GetParam();
    const DictionaryLayout layout("#" + std::string(c.pattern) + "\r\nA\r\nB\r\n" +
                                  *cp1250::fromUtf8(c.answer) + "\r\n");
    const std::vector<Diagnostic> found = checkGenderForms(layout);
    // An assertion rather than an expectation, because found[0] is read afterwards; the message
    // guards against an empty list for the same reason.
    ASSERT_EQ(found.size(), c.address ? 1u : 0u) << (found.empty() ? "" : found[0].message);
    if (c.address) {
        EXPECT_EQ(found[0].line, 4);
        EXPECT_EQ(found[0].severity, Severity::Warning);
        // The closing quote and bracket are part of the match, so a span that runs on too far
        // fails as well as one that is too short.
        EXPECT_THAT(found[0].message,
                    HasSubstr("v mužském rodě („" + std::string(c.address) + "“)"));
    }
}

// Cases are named by position, as test names cannot hold the spaces and punctuation of the
// answers. The first row is case0, and inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Answers, GenderForms, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GenderForms, AdviseByTheWomenTheEntryAnswers) {
    const DictionaryLayout layout(cp1250::literal("#pes\r\nJsi rád?\r\nB\r\nC\r\n"
                                                  "#kocka-\r\nD\r\nJsi rád?\r\nF\r\n"));
    const std::vector<Diagnostic> found = checkGenderForms(layout);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 2);
    EXPECT_THAT(found[0].message, HasSubstr("odpovídá i ženám; napište ženskou podobu do položky "
                                            "s pomlčkou, nebo větu bez rodu"));
    EXPECT_EQ(found[1].line, 7);
    EXPECT_THAT(found[1].message, HasSubstr("odpovídá jen ženám; napište ženskou podobu"));
}

} // namespace
} // namespace tarabus::slovnik
