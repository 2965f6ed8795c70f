#pragma once

#include <chrono>
#include <optional>

namespace tarabus {

// A local time of day as the clock reports it at a tick of the main window's
// one-second clock timer.
struct TimeOfDay {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

// The local date and time that a tick reads from the clock.
struct ClockReading {
    std::chrono::year_month_day date;
    TimeOfDay time;
};

// The hourly gong's setting as the clock sees it. Pipnuti belongs to the user
// whose settings were loaded last and keeps its value between two sessions;
// before the first login of the run there is no such user and no gong.
struct GongSetting {
    bool userSettingsLoaded = false;
    bool Pipnuti = false;
};

// What a tick does besides showing the time.
struct ClockTickActions {
    bool refreshDateAndNameDay = false; // the date differs from the one shown
    bool startGong = false;             // the hour turns
};

// The decisions of the clock timer's ticks, which need the date the labels
// show and the previous tick's reading.
//
// The date and the name day turn at the first tick whose date differs from
// the shown one, whatever came between: a tick delayed past midnight, a
// program stopped or a machine asleep over night, the clock set forward or
// back. The shown date is then that tick's date, so they turn once.
//
// The gong starts at the tick that reads 59 minutes 59 seconds past an hour,
// so that it sounds as the hour turns, or at the tick that reads the full
// hour when the tick before did not read that hour's 59:59: a tick late by up
// to a second still gongs, and the hour gongs once. A longer gap (a sleep, a
// stopped program, a busy machine) gives no gong for the hours it passed;
// the next hour that the ticks reach in time gongs as usual.
class ClockTicks {
public:
    // The date the labels have been filled with.
    void dateShown(std::chrono::year_month_day date) { m_shownDate = date; }

    ClockTickActions tick(const ClockReading& now, GongSetting gong);

private:
    std::optional<std::chrono::year_month_day> m_shownDate;
    std::optional<ClockReading> m_previous;
};

} // namespace tarabus
