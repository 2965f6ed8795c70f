// Arbitrary dictionary bytes against an arbitrary sentence under every
// combination of the two settings that steer matching. The reply never holds
// a line break, and the engine never crashes or reads out of bounds.
#include "core/reply_engine.h"
#include "reply_case.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const std::string& dictionaryPath() {
    static const std::string path = tarabus::fuzzing::scratchFolder() + "/slovnik.txt";
    return path;
}

} // namespace

// Input: one byte of settings, the sentence up to the first LF, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto replyCase = tarabus::fuzzing::readReplyCase(data, size);
    if (!replyCase) {
        return 0;
    }
    const auto& [settings, sentence, file] = *replyCase;
    tarabus::fuzzing::writeFile(dictionaryPath(), file);

    tarabus::RandomGenerator random(data[0]);
    tarabus::ReplyEngine engine(dictionaryPath(), random);
    tarabus::ConversationState state;
    const tarabus::Reply reply = engine.reply(sentence, settings, state);
    if (reply.errorCode != 0 || reply.text.find_first_of("\r\n") != std::string::npos ||
        state.LastAnswer < 0 || state.LastAnswer > 2) {
        std::abort();
    }
    return 0;
}
