/*
 * Feeds countSessionSecond one tick at a time and checks what it keeps in a ConversationState: the
 * session's duration and the idle count that leads to a wake-up. The wake-up tests go through
 * wakeUpTicks, which lists the ticks that fired. The state outlives each such call, so a test can
 * run some ticks, change a field and see how the count goes on.
 */
#include "core/session_clock.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tarabus {
namespace {

// The quiet cases below give the same three fields by position, in this order.
constexpr WakeUpCondition kWakeAfterTen{
    .ZapnoutProbouzeni = true, .PocetSekundDoProbouzeni = 10, .conversationLogOpen = true};

// The tick numbers (from 1) at which `ticks` ticks wake the user up.
std::vector<int> wakeUpTicks(ConversationState& state, const WakeUpCondition& wakeUp, int ticks) {
    std::vector<int> fired;
    // Numbering restarts at 1 in each call, although the idle count in `state` goes on.
    for (int tick = 1; tick <= ticks; ++tick) {
        if (countSessionSecond(state, wakeUp)) {
            fired.push_back(tick);
        }
    }
    return fired;
}

struct DurationCase {
    int ticks;
    int hours, minutes, seconds;
};

void PrintTo(const DurationCase& c, std::ostream* out) {
    *out << c.ticks << " ticks";
}

class SessionDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(SessionDuration, CarriesSecondsIntoMinutesAndMinutesIntoHours) {
    const auto& c = GetParam();
    ConversationState state;
    // The duration counts whatever else goes on: here no session is open.
    for (int tick = 0; tick < c.ticks; ++tick) {
        countSessionSecond(state, WakeUpCondition{});
    }
    EXPECT_EQ(state.DurationHours, c.hours);
    EXPECT_EQ(state.DurationMinutes, c.minutes);
    EXPECT_EQ(state.DurationSeconds, c.seconds);
}

// The cases sit on both sides of each carry: 59 and 60, 3599 and 3600. The last one expects 100
// hours, so hours must not wrap at 24.
INSTANTIATE_TEST_SUITE_P(Cases, SessionDuration,
                         ::testing::Values(DurationCase{1, 0, 0, 1}, DurationCase{59, 0, 0, 59},
                                           DurationCase{60, 0, 1, 0}, DurationCase{61, 0, 1, 1},
                                           DurationCase{3599, 0, 59, 59},
                                           DurationCase{3600, 1, 0, 0}, DurationCase{3661, 1, 1, 1},
                                           DurationCase{100 * 3600 + 59, 100, 0, 59}));

TEST(WakeUpCount, FiresOnTheNthIdleTickAndThenEveryNTicks) {
    ConversationState state;
    EXPECT_EQ(wakeUpTicks(state, kWakeAfterTen, 35), (std::vector<int>{10, 20, 30}));
    // Three wake-ups use up 30 of the 35 ticks; the count restarts from zero at each.
    EXPECT_EQ(state.IdleSeconds, 5);
}

TEST(WakeUpCount, MouseMovementStartsTheCountAgain) {
    ConversationState state;
    wakeUpTicks(state, kWakeAfterTen, 9);
    state.IdleSeconds = 0;
    // Without the reset, the first tick here would be the tenth idle one and the result {1}.
    EXPECT_EQ(wakeUpTicks(state, kWakeAfterTen, 10), std::vector<int>{10});
}

struct QuietCase {
    const char* name;
    bool suspended;
    WakeUpCondition wakeUp;
    int idleAfter100Ticks; // starting from 3
};

void PrintTo(const QuietCase& c, std::ostream* out) {
    *out << c.name;
}

class WakeUpNeverFires : public ::testing::TestWithParam<QuietCase> {};

TEST_P(WakeUpNeverFires, AndTheCountStandsStillUnlessItRuns) {
    const auto& c = GetParam();
    ConversationState state;
    state.IdleSeconds = 3;
    state.WakeUpSuspended = c.suspended;
    EXPECT_TRUE(wakeUpTicks(state, c.wakeUp, 100).empty());
    EXPECT_EQ(state.IdleSeconds, c.idleAfter100Ticks);
    // 100 ticks are 1 minute 40 seconds, so hours can be left out. The duration runs even while
    // the idle count is held.
    EXPECT_EQ(state.DurationMinutes * 60 + state.DurationSeconds, 100);
}

// With threshold 2 the first tick already counts 3 + 1 = 4: a test for "at least 2" would fire
// there, one for equality stays quiet.
INSTANTIATE_TEST_SUITE_P(
    Cases, WakeUpNeverFires,
    ::testing::Values(QuietCase{"suspended", true, kWakeAfterTen, 3},
                      QuietCase{"no log", false, {true, 10, false}, 3},
                      QuietCase{"wake-up off", false, {false, 10, true}, 3},
                      QuietCase{"threshold 0", false, {true, 0, true}, 103},
                      QuietCase{"threshold -5", false, {true, -5, true}, 103},
                      QuietCase{"threshold below the count", false, {true, 2, true}, 103}));

TEST(WakeUpCount, ASuspensionKeepsTheCountForLater) {
    ConversationState state;
    wakeUpTicks(state, kWakeAfterTen, 7);
    state.WakeUpSuspended = true;
    wakeUpTicks(state, kWakeAfterTen, 50);
    state.WakeUpSuspended = false;
    // 7 ticks before the suspension and 3 after it make 10; the 50 between add nothing.
    EXPECT_EQ(wakeUpTicks(state, kWakeAfterTen, 5), std::vector<int>{3});
}

} // namespace
} // namespace tarabus
