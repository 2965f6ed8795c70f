#include "core/clock_rules.h"

namespace tarabus {
namespace {

constexpr long long kSecondsPerHour = 3600;

// The full hour that a reading at hh:59:59 or at the full hour belongs to,
// counted from the calendar's epoch; nothing for any other second.
std::optional<long long> turningHour(const ClockReading& reading) {
    const long long days = std::chrono::sys_days{reading.date}.time_since_epoch().count();
    const long long secondsOfDay =
        reading.time.hour * kSecondsPerHour + reading.time.minute * 60LL + reading.time.second;
    const long long secondAfter = days * 24 * kSecondsPerHour + secondsOfDay + 1;
    if (secondAfter % kSecondsPerHour > 1) {
        return std::nullopt;
    }
    return secondAfter / kSecondsPerHour;
}

} // namespace

ClockTickActions ClockTicks::tick(const ClockReading& now, GongSetting gong) {
    ClockTickActions actions;
    if (m_shownDate && *m_shownDate != now.date) {
        actions.refreshDateAndNameDay = true;
        m_shownDate = now.date;
    }
    const auto hour = turningHour(now);
    const bool gongedAlready = hour && m_previous && turningHour(*m_previous) == hour;
    actions.startGong = gong.userSettingsLoaded && gong.Pipnuti && hour && !gongedAlready;
    m_previous = now;
    return actions;
}

} // namespace tarabus
