/*
 * Checks the fixed wake-up lines, the random choice among them, and that choice driven by the
 * session clock. WakeUpLines::choose reads the index of the previous line from its second argument
 * and writes the new one back, so the tests carry that variable from call to call. Seeds are
 * constants, which makes a failure repeatable.
 */
#include "core/session_clock.h"
#include "core/wake_up_lines.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace tarabus {
namespace {

using testing::cp;

struct LineCase {
    int index;
    const char* pohlaviUzivatele;
    const char* utf8Line;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "line " << c.index << " for '" << c.pohlaviUzivatele << "'";
}

class WakeUpLineTexts : public ::testing::TestWithParam<LineCase> {};

TEST_P(WakeUpLineTexts, AreTheProgramsOwnWords) {
    const auto& c = GetParam();
    EXPECT_EQ(WakeUpLines::text(c.index, c.pohlaviUzivatele), cp(c.utf8Line));
}

constexpr const char* kThinkingMan =
    "Neměl bys tak dlouho přemýšlet, protože se ti už kouří z hlavy.";
constexpr const char* kThinkingWoman =
    "Neměla bys tak dlouho přemýšlet, protože se ti už kouří z hlavy.";

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeUpLineTexts,
    ::testing::Values(LineCase{0, "muz", "Nespi !!!"},
                      LineCase{1, "zena", "Jestli chceš spát, tak si jdi lehnout do postele."},
                      LineCase{2, "muz", "Zase spíš ?"}, LineCase{3, "muz", kThinkingMan},
                      LineCase{3, "zena", kThinkingWoman}, LineCase{3, "Muz", kThinkingWoman},
                      LineCase{3, "", kThinkingWoman}, LineCase{4, "zena", "Budíček !!!"}));

TEST(WakeUpLinesChoice, NeverRepeatsTheLineBeforeAndRemembersIt) {
    RandomGenerator random(2024);
    int LastWakeUpLine = 0;
    // A separate copy is needed because choose overwrites LastWakeUpLine.
    int previous = LastWakeUpLine;
    for (int i = 0; i < 5000; ++i) {
        const WakeUpLine line = WakeUpLines::choose(random, LastWakeUpLine, "muz");
        ASSERT_GE(LastWakeUpLine, 0);
        ASSERT_LT(LastWakeUpLine, kWakeUpLineCount);
        ASSERT_NE(LastWakeUpLine, previous);
        ASSERT_EQ(line.memoText, WakeUpLines::text(LastWakeUpLine, "muz"));
        previous = LastWakeUpLine;
    }
}

TEST(WakeUpLinesChoice, TheFirstLineOfARunIsNeverNespi) {
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        RandomGenerator random(seed);
        int LastWakeUpLine = 0; // as at program start
        EXPECT_NE(WakeUpLines::choose(random, LastWakeUpLine, "zena").memoText, "Nespi !!!");
    }
}

TEST(WakeUpLinesChoice, NespiGoesToTheMemoAloneAndToTheLogAsAComputerLine) {
    RandomGenerator random(7);
    int LastWakeUpLine = 4; // line 0 follows line 4, so it comes soon
    WakeUpLine line;
    do {
        line = WakeUpLines::choose(random, LastWakeUpLine, "zena");
    } while (LastWakeUpLine != 0);
    EXPECT_EQ(line.memoText, "Nespi !!!");
    EXPECT_EQ(line.logLine, "P: Nespi !!!");
}

// The session timer and the chooser together, as the main window's tick
// handler joins them: an idle woman is woken every ten ticks, never twice in a
// row with the same line, and with the woman's form of line 3.
TEST(WakeUpLinesChoice, AnIdleUserGetsAFreshLineEveryTenTicks) {
    RandomGenerator random(31337);
    ConversationState state;
    const WakeUpCondition wakeUp{true, 10, true};
    std::vector<std::string> memo;
    for (int tick = 1; tick <= 2000; ++tick) {
        if (countSessionSecond(state, wakeUp)) {
            ASSERT_EQ(tick % 10, 0);
            memo.push_back(WakeUpLines::choose(random, state.LastWakeUpLine, "zena").memoText);
        }
    }
    // 2000 ticks at one line every ten ticks make 200 lines.
    ASSERT_EQ(memo.size(), 200u);
    for (std::size_t i = 1; i < memo.size(); ++i) {
        ASSERT_NE(memo[i], memo[i - 1]);
        ASSERT_NE(memo[i], cp(kThinkingMan));
    }
    EXPECT_NE(std::find(memo.begin(), memo.end(), cp(kThinkingWoman)), memo.end());
}

} // namespace
} // namespace tarabus
