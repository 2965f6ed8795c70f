/*
 * Checks clockTickActions in two ways. The parameterised cases ask for single moments and compare
 * both answers, the refresh and the gong. The TopRow tests feed it a run of ticks and carry out
 * its answers on a small model of the labels, so they also cover what happens between ticks and
 * across midnight. Date arithmetic comes from std::chrono and the names from nameDayOf.
 */
#include "core/clock_rules.h"
#include "core/name_day_calendar.h"
#include "tests/core/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tarabus {
namespace {

using testing::cp;

using Date = std::chrono::year_month_day;

constexpr Date date(int year, unsigned month, unsigned day) {
    return Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

constexpr GongSetting kGongOn{.userSettingsLoaded = true, .Pipnuti = true};
constexpr GongSetting kGongOff{.userSettingsLoaded = true, .Pipnuti = false};
// Pipnuti stays true, so only the missing user settings can keep the gong silent.
constexpr GongSetting kBeforeFirstLogin{.userSettingsLoaded = false, .Pipnuti = true};

struct TickCase {
    TimeOfDay now;
    GongSetting gong;
    bool refresh;
    bool gongStarts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TickCase; without it a failing case would be printed as raw bytes.
void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.now.hour << ":" << c.now.minute << ":" << c.now.second
         << (c.gong.userSettingsLoaded ? "" : " before login")
         << (c.gong.Pipnuti ? " Pipnuti" : " silent");
}

class ClockTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(ClockTick, RefreshesAtMidnightAndGongsBeforeTheFullHour) {
    const auto& c = GetParam();
    const ClockTickActions actions = clockTickActions(c.now, c.gong);
    EXPECT_EQ(actions.refreshDateAndNameDay, c.refresh);
    EXPECT_EQ(actions.startGong, c.gongStarts);
}

// Most cases are near misses. 14:59:58, 14:58:59 and 15:00:00 surround the gong at 14:59:59, and
// 0:00:01, 0:01:00 and 12:00:00 each have one field that is not zero, so a refresh that tested
// only two fields would fail. Midnight before the first login still refreshes, as that answer does
// not depend on the gong setting.
INSTANTIATE_TEST_SUITE_P(Cases, ClockTick,
                         ::testing::Values(TickCase{{14, 59, 59}, kGongOn, false, true},
                                           TickCase{{14, 59, 58}, kGongOn, false, false},
                                           TickCase{{15, 0, 0}, kGongOn, false, false},
                                           TickCase{{14, 58, 59}, kGongOn, false, false},
                                           TickCase{{23, 59, 59}, kGongOn, false, true},
                                           TickCase{{0, 59, 59}, kGongOn, false, true},
                                           TickCase{{14, 59, 59}, kGongOff, false, false},
                                           TickCase{{14, 59, 59}, kBeforeFirstLogin, false, false},
                                           TickCase{{0, 0, 0}, kGongOn, true, false},
                                           TickCase{{0, 0, 0}, kBeforeFirstLogin, true, false},
                                           TickCase{{0, 0, 1}, kGongOn, false, false},
                                           TickCase{{12, 0, 0}, kGongOn, false, false},
                                           TickCase{{0, 1, 0}, kGongOn, false, false}));

// The top row of a main window that is fed one tick per second: what its
// date and name-day labels show, and how often its gong started.
class TopRow : public ::testing::Test {
protected:
    using Clock = std::chrono::sys_seconds;

    // Splits the moment into its day and the time since midnight: 2028-02-29 23:59:57 becomes that
    // date and 23, 59, 57. A refresh shows the day of the tick itself, not the day after the last
    // one shown.
    void tick(Clock now, GongSetting gong) {
        const auto midnight = std::chrono::floor<std::chrono::days>(now);
        const std::chrono::hh_mm_ss time{now - midnight};
        const TimeOfDay timeOfDay{static_cast<int>(time.hours().count()),
                                  static_cast<int>(time.minutes().count()),
                                  static_cast<int>(time.seconds().count())};
        const ClockTickActions actions = clockTickActions(timeOfDay, gong);
        if (actions.refreshDateAndNameDay) {
            showDate(Date{midnight});
        }
        // The bool adds 1 when the gong starts and 0 otherwise.
        gongs += actions.startGong;
    }

    void showDate(Date shown) {
        shownDate = shown;
        // When nameDayOf has no entry for the day, the previous name stays and is recorded once
        // more, so the list still grows by one for each filling.
        if (auto text = nameDayOf(static_cast<int>(unsigned{shown.month()}),
                                  static_cast<int>(unsigned{shown.day()}))) {
            shownNameDay = *text;
        }
        nameDaysShown.push_back(shownNameDay);
    }

    static Clock at(Date day, int hour, int minute, int second) {
        return std::chrono::sys_days{day} + std::chrono::hours{hour} +
               std::chrono::minutes{minute} + std::chrono::seconds{second};
    }

    Date shownDate{};
    std::string shownNameDay;
    std::vector<std::string> nameDaysShown; // one for each filling of the labels
    int gongs = 0;
};

TEST_F(TopRow, TurnsFromTheLeapDayToTheFirstOfMarchAtMidnight) {
    showDate(date(2028, 2, 29));
    // The end is exclusive: the loop ticks at 23:59:57, 23:59:58 and 23:59:59, all still showing
    // the leap day's name, and midnight follows as a tick of its own.
    for (Clock now = at(date(2028, 2, 29), 23, 59, 57); now < at(date(2028, 3, 1), 0, 0, 0);
         now += std::chrono::seconds{1}) {
        tick(now, kGongOn);
        EXPECT_EQ(shownNameDay, cp("Horymír"));
    }
    tick(at(date(2028, 3, 1), 0, 0, 0), kGongOn);
    EXPECT_EQ(shownDate, date(2028, 3, 1));
    EXPECT_EQ(shownNameDay, cp("Bedřich"));
    EXPECT_EQ(gongs, 1); // 23:59:59
}

TEST_F(TopRow, ARunOfSeveralDaysShowsEachDayAndGongsOncePerHour) {
    // This first filling gives "David"; the three midnights passed by the loop add the other three
    // names.
    showDate(date(2027, 12, 30));
    const Clock end = at(date(2028, 1, 2), 12, 0, 0);
    for (Clock now = at(date(2027, 12, 30), 12, 0, 0); now < end; now += std::chrono::seconds{1}) {
        tick(now, kGongOn);
    }
    EXPECT_EQ(shownDate, date(2028, 1, 2));
    EXPECT_EQ(nameDaysShown,
              (std::vector<std::string>{"David", "Silvestr", cp("Nový rok"), "Karina"}));
    // The run goes from noon to noon over three days, so it meets minute 59, second 59 once in
    // each of 72 hours, first at 12:59:59 and last at 11:59:59.
    EXPECT_EQ(gongs, 3 * 24);
}

// The refresh is tied to the exact second 0:00:00 and does not compare dates. The ticks here jump
// from 23:59:59 to 0:00:01, so the labels keep the name of 29 February.
TEST_F(TopRow, ATickDelayedPastMidnightMissesThatDaysRefresh) {
    showDate(date(2028, 2, 29));
    tick(at(date(2028, 2, 29), 23, 59, 59), kGongOff);
    tick(at(date(2028, 3, 1), 0, 0, 1), kGongOff);
    EXPECT_EQ(shownNameDay, cp("Horymír"));
    EXPECT_EQ(gongs, 0);
}

} // namespace
} // namespace tarabus
