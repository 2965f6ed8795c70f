#pragma once

#include "core/conversation_log.h"

#include <string_view>

namespace tarabus {

// Writes one line of the session to its log. A session whose log could not
// be opened goes on without one: the failed opening was reported when it
// happened, so the session's lines are left out instead of failing every
// sentence again. A write to an open log that fails raises EInOutError.
inline void writeSessionLine(ConversationLog& log, std::string_view line) {
    if (log.isOpen()) {
        log.writeLine(line);
    }
}

} // namespace tarabus
