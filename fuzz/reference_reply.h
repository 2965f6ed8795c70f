#pragma once

#include "core/conversation_state.h"
#include "core/random_generator.h"
#include "core/reply_engine.h"

#include <string>

namespace tarabus::fuzzing {

// The reply rules read in the plainest way: the code page 1250 dictionary at
// `path` byte by byte from the top, each alternative split into words as it
// goes. The engine must answer exactly as this does.
Reply referenceReply(const std::string& path, const std::string& sentence,
                     const ReplySettings& settings, ConversationState& state,
                     RandomGenerator& random);

} // namespace tarabus::fuzzing
