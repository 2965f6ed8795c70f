/*
 * Advances the session's duration by one second per call and tells when the idle count has reached
 * its threshold. The duration is counted before any early return, so it moves on even while the
 * idle count stands still.
 */
#include "core/session_clock.h"

namespace tarabus {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

void countDurationSecond(ConversationState& state) {
    ++state.DurationSeconds;
    if (state.DurationSeconds == kSecondsPerMinute) {
        ++state.DurationMinutes;
        state.DurationSeconds = 0;
    }
    // Tested after the seconds have carried, so one tick can pass through both: 0:59:59 becomes
    // 1:00:00.
    if (state.DurationMinutes == kMinutesPerHour) {
        ++state.DurationHours;
        state.DurationMinutes = 0;
    }
}

bool idleCountRuns(const ConversationState& state, const WakeUpCondition& wakeUp) {
    return wakeUp.ZapnoutProbouzeni && !state.WakeUpSuspended && wakeUp.conversationLogOpen;
}

} // namespace

bool countSessionSecond(ConversationState& state, const WakeUpCondition& wakeUp) {
    countDurationSecond(state);
    if (!idleCountRuns(state, wakeUp)) {
        return false;
    }
    ++state.IdleSeconds;
    if (state.IdleSeconds != wakeUp.PocetSekundDoProbouzeni) {
        return false;
    }
    // With a threshold of 10 and a count of 0, nine ticks return false and the tenth returns true.
    state.IdleSeconds = 0;
    return true;
}

} // namespace tarabus
