/*
 * Compares the two-line Czech session summary, the log's closing line and the single counted words
 * with literal expected text. One set of cases feeds two tests, so the same duration and sentence
 * count are checked in both renderings. A second set varies the user's gender for a fixed
 * duration, and a third asks countWord directly for each kind of thing. Expected Czech text is
 * written in UTF-8 and goes through cp, because the functions under test return code page 1250.
 */
#include "core/log_lines.h"
#include "core/session_summary.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tarabus {
namespace {

using testing::cp;

// One duration and sentence count with its expected renderings for a "muz" user. The two summary
// lines are stored without the break between them, and closingTime is plain ASCII, so it needs no
// conversion.
struct SummaryCase {
    int hours, minutes, seconds, sentences;
    const char* utf8FirstLine;
    const char* utf8SecondLine;
    const char* closingTime; // the time part of the log's closing line
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SummaryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.hours << "h " << c.minutes << "m " << c.seconds << "s " << c.sentences
         << " sentences";
}

class SessionSummary : public ::testing::TestWithParam<SummaryCase> {};

// The whole string is compared, so the CR LF must stand between the two lines and nothing may
// follow the second.
TEST_P(SessionSummary, NamesTheDurationAndTheSentencesInCzech) {
    const auto& c = GetParam();
    EXPECT_EQ(sessionSummary(c.hours, c.minutes, c.seconds, c.sentences, "muz"),
              cp(c.utf8FirstLine) + "\r\n" + cp(c.utf8SecondLine));
}

// The footer always prints a digit count, so no sentences gives "0" here where the summary
// switches to kNoSentence. Clock parts are padded to two digits, and hours may grow wider, as in
// 123:05:09.
TEST_P(SessionSummary, AgreesWithTheClosingLineOfTheLog) {
    const auto& c = GetParam();
    EXPECT_EQ(log_lines::sessionFooter(c.hours, c.minutes, c.seconds, c.sentences),
              "Doba rozhovoru: " + std::string(c.closingTime) + cp("   Napsaných vět: ") +
                  std::to_string(c.sentences));
}

constexpr const char* kNoSentence = "Nenapsal jsi žádnou větu.";

// These cases fix how zero parts are treated. Zero hours vanish, and zero minutes vanish too, but
// seconds are named even at 0. The word "a" joins the seconds only when minutes are named: 1 h 0 m
// 1 s reads "1 hodinu, 1 sekundu", with a comma.
INSTANTIATE_TEST_SUITE_P(
    Examples, SessionSummary,
    ::testing::Values(
        SummaryCase{0, 2, 5, 3, "Rozhovor trval 2 minuty a 5 sekund.", "Napsal jsi 3 věty.",
                    "00:02:05"},
        SummaryCase{1, 0, 1, 1, "Rozhovor trval 1 hodinu, 1 sekundu.", "Napsal jsi 1 větu.",
                    "01:00:01"},
        SummaryCase{0, 12, 0, 0, "Rozhovor trval 12 minut a 0 sekund.", kNoSentence, "00:12:00"},
        SummaryCase{1, 1, 1, 1, "Rozhovor trval 1 hodinu, 1 minutu a 1 sekundu.",
                    "Napsal jsi 1 větu.", "01:01:01"},
        SummaryCase{0, 21, 4, 22, "Rozhovor trval 21 minut a 4 sekundy.", "Napsal jsi 22 vět.",
                    "00:21:04"},
        SummaryCase{2, 0, 0, 14, "Rozhovor trval 2 hodiny, 0 sekund.", "Napsal jsi 14 vět.",
                    "02:00:00"},
        SummaryCase{0, 0, 0, 0, "Rozhovor trval 0 sekund.", kNoSentence, "00:00:00"}));

// Numbers from 11 to 14, and large ones such as 101 and 1002, take the same form as 5. A choice
// made from the last digit alone would fail here.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SessionSummary,
    ::testing::Values(
        SummaryCase{0, 0, 59, 0, "Rozhovor trval 59 sekund.", kNoSentence, "00:00:59"},
        SummaryCase{11, 12, 13, 14, "Rozhovor trval 11 hodin, 12 minut a 13 sekund.",
                    "Napsal jsi 14 vět.", "11:12:13"},
        SummaryCase{14, 13, 12, 11, "Rozhovor trval 14 hodin, 13 minut a 12 sekund.",
                    "Napsal jsi 11 vět.", "14:13:12"},
        SummaryCase{3, 4, 2, 2, "Rozhovor trval 3 hodiny, 4 minuty a 2 sekundy.",
                    "Napsal jsi 2 věty.", "03:04:02"},
        SummaryCase{123, 5, 9, 1002, "Rozhovor trval 123 hodin, 5 minut a 9 sekund.",
                    "Napsal jsi 1002 vět.", "123:05:09"},
        SummaryCase{101, 59, 59, 101, "Rozhovor trval 101 hodin, 59 minut a 59 sekund.",
                    "Napsal jsi 101 vět.", "101:59:59"}));

// Anything but exactly "muz" is a woman, as everywhere else in the program.
struct AddressCase {
    const char* pohlaviUzivatele;
    int sentences;
    const char* utf8SecondLine;
};

class SummaryAddress : public ::testing::TestWithParam<AddressCase> {};

// The duration stays at 2 minutes 5 seconds because its line has no gendered word; only the verb
// of the second line can differ.
TEST_P(SummaryAddress, SpeaksToTheUserInTheirGender) {
    const auto& c = GetParam();
    EXPECT_EQ(sessionSummary(0, 2, 5, c.sentences, c.pohlaviUzivatele),
              cp("Rozhovor trval 2 minuty a 5 sekund.\r\n") + cp(c.utf8SecondLine));
}

// "Muz" with a capital and the empty string are near misses that must still get "Napsala". Zero is
// tried for both genders because the negated verb has its own two forms.
INSTANTIATE_TEST_SUITE_P(Genders, SummaryAddress,
                         ::testing::Values(AddressCase{"zena", 3, "Napsala jsi 3 věty."},
                                           AddressCase{"zena", 0, "Nenapsala jsi žádnou větu."},
                                           AddressCase{"", 1, "Napsala jsi 1 větu."},
                                           AddressCase{"Muz", 5, "Napsala jsi 5 vět."},
                                           AddressCase{"muz", 0, kNoSentence}));

struct WordCase {
    int count;
    const char* utf8Words; // hours, minutes, seconds, sentences, joined by "|"
};

void PrintTo(const WordCase& c, std::ostream* out) {
    *out << c.count;
}

class CountWords : public ::testing::TestWithParam<WordCase> {};

// Joining the four words lets one comparison cover them all. The expected text shows that
// countWord returns the leading space itself, and the full stop too for sentences.
TEST_P(CountWords, LookAtTheWholeNumber) {
    const auto& c = GetParam();
    const std::string words = countWord(CountedThing::Hours, c.count) + "|" +
                              countWord(CountedThing::Minutes, c.count) + "|" +
                              countWord(CountedThing::Seconds, c.count) + "|" +
                              countWord(CountedThing::Sentences, c.count);
    EXPECT_EQ(words, cp(c.utf8Words));
}

// The first form goes with 1, the second with 2 to 4 and the third with the other counts tried
// below.
constexpr const char* kFirstForm = " hodinu| minutu| sekundu| větu.";
constexpr const char* kSecondForm = " hodiny| minuty| sekundy| věty.";
constexpr const char* kThirdForm = " hodin| minut| sekund| vět.";

// 21, 22, 24 and 102 stand next to 1, 2 and 4 on purpose: 22 must give " hodin", although 2 gives
// " hodiny".
INSTANTIATE_TEST_SUITE_P(Cases, CountWords,
                         ::testing::Values(WordCase{1, kFirstForm}, WordCase{2, kSecondForm},
                                           WordCase{3, kSecondForm}, WordCase{4, kSecondForm},
                                           WordCase{5, kThirdForm}, WordCase{11, kThirdForm},
                                           WordCase{12, kThirdForm}, WordCase{13, kThirdForm},
                                           WordCase{14, kThirdForm}, WordCase{21, kThirdForm},
                                           WordCase{22, kThirdForm}, WordCase{24, kThirdForm},
                                           WordCase{59, kThirdForm}, WordCase{102, kThirdForm}));

} // namespace
} // namespace tarabus
