// Arbitrary dictionary bytes against an arbitrary sentence under every
// combination of the two settings that steer matching. The reply never holds
// a line break, and the engine never crashes or reads out of bounds.
#include "core/reply_engine.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto lineEnd = input.find('\n');
    const std::string sentence(input.substr(0, lineEnd));
    const std::string_view file =
        lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1);
    {
        std::ofstream out(dictionaryPath(), std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    static const char* genders[] = {"muz", "zena", "Muz"};
    const tarabus::ReplySettings settings{genders[data[0] % 3], (data[0] & 4) != 0};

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
