// The reply engine against the plain reading of the same rules, on arbitrary
// dictionaries and sentences under every setting that steers matching: the
// code page 1250 file itself, its twin as a Linux editor saves it (UTF-8, LF,
// with or without a byte-order mark), and arbitrary bytes behind a byte-order
// mark. Every answer, error code and remembered number must be the same.
#include "core/cp1250.h"
#include "core/reply_engine.h"
#include "core/text_encoding.h"
#include "reference_reply.h"
#include "reply_case.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace tarabus;

std::string scratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = fuzzing::scratchFolder() + "/" + name;
    fuzzing::writeFile(path, bytes);
    return path;
}

// The engine reading `engineFile` answers as the reference reading
// `referenceFile` does, from the same state and the same random numbers.
void expectSameReply(std::string_view engineFile, std::string_view referenceFile,
                     const std::string& sentence, const ReplySettings& settings,
                     std::uint8_t seed) {
    ConversationState engineState;
    engineState.LastAnswer = seed % 3;
    engineState.LastStockReply = seed % 9;
    ConversationState referenceState = engineState;
    RandomGenerator engineRandom(seed);
    RandomGenerator referenceRandom(seed);
    const Reply reply = ReplyEngine(scratchFile("engine.txt", engineFile), engineRandom)
                            .reply(sentence, settings, engineState);
    const Reply expected =
        fuzzing::referenceReply(scratchFile("reference.txt", referenceFile), sentence, settings,
                                referenceState, referenceRandom);
    if (reply.errorCode != expected.errorCode || reply.text != expected.text ||
        engineState.LastAnswer != referenceState.LastAnswer ||
        engineState.LastStockReply != referenceState.LastStockReply ||
        engineState.InputWords != referenceState.InputWords) {
        std::abort();
    }
}

// The text with each LF that no CR comes before made CR LF.
std::string withCrLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            result += '\r';
        }
        result += text[i];
    }
    return result;
}

// The text with the CR of each CR LF removed.
std::string withLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            result += text[i];
        }
    }
    return result;
}

} // namespace

// Input: one byte of settings and seed, the sentence up to the first LF, then
// the dictionary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto replyCase = tarabus::fuzzing::readReplyCase(data, size);
    if (!replyCase) {
        return 0;
    }
    const auto& [settings, sentence, file] = *replyCase;
    const std::string bom = "\xEF\xBB\xBF";

    if (detectTextEncoding(file) == TextEncoding::Cp1250) {
        expectSameReply(file, file, sentence, settings, data[0]);
    }
    // Read as UTF-8, the LF lines are the CR LF lines of the same text.
    const std::string lf = withLf(file);
    const std::string savedOnLinux = cp1250::toUtf8(lf);
    const bool readAsUtf8 = detectTextEncoding(savedOnLinux) == TextEncoding::Utf8;
    expectSameReply(savedOnLinux, readAsUtf8 ? withCrLf(lf) : savedOnLinux, sentence, settings,
                    data[0]);
    expectSameReply(bom + savedOnLinux, withCrLf(lf), sentence, settings, data[0]);
    const std::string marked = bom + std::string(file);
    expectSameReply(marked, toCp1250Text(marked, TextEncoding::Utf8), sentence, settings, data[0]);
    return 0;
}
