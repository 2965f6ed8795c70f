#include "core/clock_rules.h"

namespace tarabus {
namespace {

bool isFirstSecondOfDay(TimeOfDay now) {
    return now.hour == 0 && now.minute == 0 && now.second == 0;
}

// The gong starts at 59 minutes 59 seconds past every hour, so that it sounds
// as the hour turns.
bool isGongSecond(TimeOfDay now) {
    return now.minute == 59 && now.second == 59;
}

} // namespace

ClockTickActions clockTickActions(TimeOfDay now, GongSetting gong) {
    return ClockTickActions{
        .refreshDateAndNameDay = isFirstSecondOfDay(now),
        .startGong = gong.userSettingsLoaded && gong.Pipnuti && isGongSecond(now),
    };
}

} // namespace tarabus
