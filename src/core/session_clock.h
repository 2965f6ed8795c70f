#pragma once

#include "core/conversation_state.h"

namespace tarabus {

// The user's idle wake-up setting and whether a session is open, as one tick
// of the session timer needs them.
struct WakeUpCondition {
    bool ZapnoutProbouzeni = false;
    int PocetSekundDoProbouzeni = 0;
    bool conversationLogOpen = false; // a session is open only while its log is
};

// One tick of the main window's one-second session timer, tmrDobaRozhovoru.
//
// The session's duration always grows by a second: DurationSeconds carries
// into DurationMinutes at 60, and DurationMinutes into DurationHours at 60,
// which has no upper bound.
//
// The idle count IdleSeconds grows only while the wake-up is on, not
// suspended (WakeUpSuspended) and a session is open; otherwise it keeps its
// value. When the count then equals PocetSekundDoProbouzeni exactly, the tick
// returns true and the count starts again from 0: the caller wakes the user
// with a line of WakeUpLines. A threshold of 0 or less, or one below a count
// that has already passed it, never fires until the count is reset.
bool countSessionSecond(ConversationState& state, const WakeUpCondition& wakeUp);

} // namespace tarabus
