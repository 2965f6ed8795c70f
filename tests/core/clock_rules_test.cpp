/*
 * Feeds clock readings to ClockTicks and checks when it asks for new date labels and when for the
 * gong. The table of cases looks at a single tick, with at most one tick before it. The TopRow
 * tests run whole stretches of time through a small model of the window, which hands every date it
 * shows back to ClockTicks. That hand-back matters: a tick's date is compared with the date last
 * passed to dateShown, so a date has to be shown before ticks can turn the day.
 */
#include "core/clock_rules.h"
#include "core/name_day_calendar.h"
#include "tests/core/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarabus {
namespace {

using testing::cp;

using Date = std::chrono::year_month_day;

// Builds the date without checking that such a day exists, so the caller has to name a real one.
constexpr Date date(int year, unsigned month, unsigned day) {
    return Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

constexpr GongSetting kGongOn{.userSettingsLoaded = true, .Pipnuti = true};
constexpr GongSetting kGongOff{.userSettingsLoaded = true, .Pipnuti = false};
// Pipnuti stays true here, so that only the settings not being loaded can keep the gong silent.
constexpr GongSetting kBeforeFirstLogin{.userSettingsLoaded = false, .Pipnuti = true};

// 2028 is a leap year: the two dates are neighbours, and the turn between them crosses the end of
// a month as well.
constexpr Date kDay = date(2028, 2, 29);
constexpr Date kNextDay = date(2028, 3, 1);

// One tick after another (or after none), with the labels showing kDay.
struct TickCase {
    const char* name;
    // Empty when `now` is the first reading that ClockTicks gets.
    std::optional<ClockReading> previous;
    ClockReading now;
    GongSetting gong;
    bool refresh;
    bool gongStarts;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name when
// it fails, instead of its raw bytes.
void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

class ClockTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(ClockTick, TurnsTheDayWhenTheDateDiffersAndGongsAsTheHourTurns) {
    const auto& c = GetParam();
    ClockTicks ticks;
    ticks.dateShown(kDay);
    if (c.previous) {
        // What this tick asks for is dropped and no new date is reported, so the tick under test
        // still compares with kDay.
        ticks.tick(*c.previous, c.gong);
    }
    const ClockTickActions actions = ticks.tick(c.now, c.gong);
    EXPECT_EQ(actions.refreshDateAndNameDay, c.refresh);
    EXPECT_EQ(actions.startGong, c.gongStarts);
}

// The expected values follow two rules. The labels are refreshed when the date read differs from
// kDay, whether later or earlier. The gong starts at 59:59, or at a full hour when the reading
// before it was not 59:59: 14:59:58 then 15:00:00 gongs, 14:59:59 then 15:00:00 does not, and
// 15:00:01 comes too late. In each case the last two values are `refresh` and `gongStarts`, and
// the doubled braces around the previous reading fill the optional.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTick,
    ::testing::Values(
        TickCase{
            "gong at 59:59", {{kDay, {14, 59, 58}}}, {kDay, {14, 59, 59}}, kGongOn, false, true},
        TickCase{"no gong at 59:58",
                 {{kDay, {14, 59, 57}}},
                 {kDay, {14, 59, 58}},
                 kGongOn,
                 false,
                 false},
        TickCase{"the full hour after its 59:59 stays silent",
                 {{kDay, {14, 59, 59}}},
                 {kDay, {15, 0, 0}},
                 kGongOn,
                 false,
                 false},
        TickCase{"a tick late by a second still gongs",
                 {{kDay, {14, 59, 58}}},
                 {kDay, {15, 0, 0}},
                 kGongOn,
                 false,
                 true},
        TickCase{"a tick late by two seconds misses the gong",
                 {{kDay, {14, 59, 58}}},
                 {kDay, {15, 0, 1}},
                 kGongOn,
                 false,
                 false},
        TickCase{"two ticks in the same second gong once",
                 {{kDay, {14, 59, 59}}},
                 {kDay, {14, 59, 59}},
                 kGongOn,
                 false,
                 false},
        TickCase{"the first tick of a run at 59:59",
                 std::nullopt,
                 {kDay, {0, 59, 59}},
                 kGongOn,
                 false,
                 true},
        TickCase{"no gong when Pipnuti is off",
                 {{kDay, {14, 59, 58}}},
                 {kDay, {14, 59, 59}},
                 kGongOff,
                 false,
                 false},
        TickCase{"no gong before the first login",
                 {{kDay, {14, 59, 58}}},
                 {kDay, {14, 59, 59}},
                 kBeforeFirstLogin,
                 false,
                 false},
        TickCase{"midnight on time",
                 {{kDay, {23, 59, 59}}},
                 {kNextDay, {0, 0, 0}},
                 kGongOn,
                 true,
                 false},
        TickCase{"midnight late by a second, its gong too",
                 {{kDay, {23, 59, 58}}},
                 {kNextDay, {0, 0, 0}},
                 kGongOn,
                 true,
                 true},
        TickCase{"a tick delayed past midnight",
                 {{kDay, {23, 59, 59}}},
                 {kNextDay, {0, 0, 1}},
                 kGongOn,
                 true,
                 false},
        TickCase{"a program stopped for three seconds across midnight",
                 {{kDay, {23, 59, 58}}},
                 {kNextDay, {0, 0, 2}},
                 kGongOff,
                 true,
                 false},
        TickCase{"the clock jumps to the next morning's full hour",
                 {{kDay, {23, 59, 50}}},
                 {kNextDay, {7, 0, 0}},
                 kGongOn,
                 true,
                 true},
        TickCase{"the clock jumps to the next morning",
                 {{kDay, {23, 59, 50}}},
                 {kNextDay, {7, 0, 12}},
                 kGongOn,
                 true,
                 false},
        TickCase{"a machine asleep for a week",
                 {{kDay, {12, 0, 0}}},
                 {date(2028, 3, 7), {12, 0, 0}},
                 kGongOff,
                 true,
                 false},
        TickCase{"the clock set back to the day before",
                 {{kDay, {0, 0, 5}}},
                 {date(2028, 2, 28), {23, 59, 58}},
                 kGongOn,
                 true,
                 false},
        TickCase{"the first tick of a run on another date",
                 std::nullopt,
                 {kNextDay, {9, 30, 0}},
                 kGongOff,
                 true,
                 false},
        TickCase{"a tick at midnight of the shown day",
                 {{kDay, {0, 0, 0}}},
                 {kDay, {0, 0, 1}},
                 kGongOn,
                 false,
                 false},
        TickCase{"noon", {{kDay, {11, 59, 59}}}, {kDay, {12, 0, 0}}, kGongOff, false, false}));

// Without a shown date there is nothing to compare with, so even a reading at midnight asks for no
// refresh.
TEST(ClockTicks, TurnNothingBeforeADateIsShown) {
    ClockTicks ticks;
    EXPECT_FALSE(ticks.tick({kNextDay, {0, 0, 0}}, kGongOff).refreshDateAndNameDay);
}

// The top row of a main window that is fed ticks: what its date and
// name-day labels show, and how often its gong started.
class TopRow : public ::testing::Test {
protected:
    using Clock = std::chrono::sys_seconds;

    // Splits the time into its date and time of day, as a ClockReading needs them, and then does
    // what the tick asks for. 23:59:57 on February 29 becomes that date and {23, 59, 57}.
    void tick(Clock now, GongSetting gong) {
        const auto midnight = std::chrono::floor<std::chrono::days>(now);
        const std::chrono::hh_mm_ss time{now - midnight};
        const TimeOfDay timeOfDay{static_cast<int>(time.hours().count()),
                                  static_cast<int>(time.minutes().count()),
                                  static_cast<int>(time.seconds().count())};
        const ClockTickActions actions = ticks.tick({Date{midnight}, timeOfDay}, gong);
        if (actions.refreshDateAndNameDay) {
            // The new date goes back to `ticks` here; otherwise the following ticks of the day
            // would ask for the refresh again.
            showDate(Date{midnight});
        }
        // The bool adds 1 when the gong starts and 0 otherwise.
        gongs += actions.startGong;
    }

    // Fills the labels and notes the name day. A date for which nameDayOf has no text keeps the
    // previous one, and that is recorded once more, so the list grows with each call.
    void showDate(Date shown) {
        ticks.dateShown(shown);
        shownDate = shown;
        if (auto text = nameDayOf(static_cast<int>(unsigned{shown.month()}),
                                  static_cast<int>(unsigned{shown.day()}))) {
            shownNameDay = *text;
        }
        nameDaysShown.push_back(shownNameDay);
    }

    // The time is counted without a time zone, so each day has 24 hours and no hour is skipped or
    // repeated unless a test does it.
    static Clock at(Date day, int hour, int minute, int second) {
        return std::chrono::sys_days{day} + std::chrono::hours{hour} +
               std::chrono::minutes{minute} + std::chrono::seconds{second};
    }

    ClockTicks ticks;
    Date shownDate{};
    std::string shownNameDay;
    std::vector<std::string> nameDaysShown; // one for each filling of the labels
    int gongs = 0;
};

TEST_F(TopRow, TurnsFromTheLeapDayToTheFirstOfMarchAtMidnight) {
    showDate(kDay);
    // The loop stops before midnight, so that the labels can be checked on both sides of the turn.
    for (Clock now = at(kDay, 23, 59, 57); now < at(kNextDay, 0, 0, 0);
         now += std::chrono::seconds{1}) {
        tick(now, kGongOn);
        EXPECT_EQ(shownNameDay, cp("Horymír"));
    }
    tick(at(kNextDay, 0, 0, 0), kGongOn);
    EXPECT_EQ(shownDate, kNextDay);
    EXPECT_EQ(shownNameDay, cp("Bedřich"));
    // Midnight itself adds no gong, because 59:59 was read one second earlier.
    EXPECT_EQ(gongs, 1); // 23:59:59
}

TEST_F(TopRow, ARunOfSeveralDaysShowsEachDayOnceAndGongsOncePerHour) {
    showDate(date(2027, 12, 30));
    const Clock end = at(date(2028, 1, 2), 12, 0, 0);
    // Starting a second after noon leaves that noon's gong out, while the last reading, 11:59:59
    // three days later, brings one in.
    for (Clock now = at(date(2027, 12, 30), 12, 0, 1); now < end; now += std::chrono::seconds{1}) {
        tick(now, kGongOn);
    }
    EXPECT_EQ(shownDate, date(2028, 1, 2));
    EXPECT_EQ(nameDaysShown,
              (std::vector<std::string>{"David", "Silvestr", cp("Nový rok"), "Karina"}));
    // Three days of 24 hours, each hour gonging at its 59:59.
    EXPECT_EQ(gongs, 3 * 24);
}

// A busy machine: every tick comes 1.5 s after the one before, so that the
// clock reads every second but one in two skips a second. The day still
// turns once a night and every hour gongs once, as its 59:59 or its full
// hour is read.
TEST_F(TopRow, LateTicksStillTurnEachDayOnceAndGongEachHourOnce) {
    showDate(kDay);
    const Clock start = at(kDay, 12, 0, 0);
    for (std::chrono::milliseconds late{0}; late < std::chrono::hours{24};
         late += std::chrono::milliseconds{1500}) {
        // The clock shows whole seconds, so 1.5 s reads as 1 and 4.5 s as 4. The readings run 0,
        // 1, 3, 4, 6, 7 and so on, leaving out 2, 5 and 8. As 3600 divides by three, 59:59 is
        // skipped in every hour and the full hour is read.
        tick(std::chrono::floor<std::chrono::seconds>(start + late), kGongOn);
    }
    EXPECT_EQ(nameDaysShown, (std::vector<std::string>{cp("Horymír"), cp("Bedřich")}));
    // The full hours from the noon of the first tick to 11:00 the next day; the first tick gongs
    // too, having no 59:59 before it.
    EXPECT_EQ(gongs, 24);
}

// Five ticks fill the labels only twice after the first showing: once when the date falls back and
// once when it returns. The second tick on either date changes nothing.
TEST_F(TopRow, AClockSetBackAcrossMidnightTurnsBackAndForthOnceEach) {
    showDate(kNextDay);
    tick(at(kNextDay, 0, 0, 5), kGongOff);
    tick(at(kDay, 23, 59, 50), kGongOff);
    tick(at(kDay, 23, 59, 51), kGongOff);
    tick(at(kNextDay, 0, 0, 6), kGongOff);
    tick(at(kNextDay, 0, 0, 7), kGongOff);
    EXPECT_EQ(nameDaysShown,
              (std::vector<std::string>{cp("Bedřich"), cp("Horymír"), cp("Bedřich")}));
}

TEST_F(TopRow, AnHourThatTheClockRepeatsGongsAgain) {
    showDate(kDay);
    tick(at(kDay, 2, 59, 59), kGongOn);
    tick(at(kDay, 2, 0, 30), kGongOn); // the clock set back by an hour
    // The repeated hour gongs at its own 59:59, and the full hour right after stays silent, which
    // makes two in all.
    for (Clock now = at(kDay, 2, 59, 58); now <= at(kDay, 3, 0, 1);
         now += std::chrono::seconds{1}) {
        tick(now, kGongOn);
    }
    EXPECT_EQ(gongs, 2);
}

} // namespace
} // namespace tarabus
