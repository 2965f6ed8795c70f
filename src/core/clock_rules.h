#pragma once

namespace tarabus {

// A local time of day as the clock reports it at a tick of the main window's
// one-second clock timer.
struct TimeOfDay {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

// The hourly gong's setting as the clock sees it. Pipnuti belongs to the user
// whose settings were loaded last and keeps its value between two sessions;
// before the first login of the run there is no such user and no gong.
struct GongSetting {
    bool userSettingsLoaded = false;
    bool Pipnuti = false;
};

// What a tick does besides showing the time. The decisions are taken on the
// whole second of the tick: a tick that arrives late is not made up for.
struct ClockTickActions {
    bool refreshDateAndNameDay = false; // the first second of a day
    bool startGong = false;             // one second before the full hour
};

ClockTickActions clockTickActions(TimeOfDay now, GongSetting gong);

} // namespace tarabus
