// The authors' explanation against the real engine: for arbitrary dictionary
// bytes, sentence and settings, the engine gives a stock reply exactly when
// the explanation says so, and otherwise the answer of the alternative that
// the explanation names.
#include "core/reply_engine.h"
#include "reply_case.h"
#include "scratch_folder.h"
#include "slovnik_tool/dictionary_source.h"
#include "slovnik_tool/sentence_explainer.h"

#include <cstdint>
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

    const auto source = tarabus::slovnik::readDictionarySource(file);
    const auto explanation = tarabus::slovnik::explainSentence(source.layout, sentence, settings);
    tarabus::RandomGenerator random(data[0]);
    tarabus::ReplyEngine engine(dictionaryPath(), random);
    tarabus::ConversationState state;
    for (int round = 0; round < 3; ++round) {
        const int lastAnswer = state.LastAnswer;
        const tarabus::Reply reply = engine.reply(sentence, settings, state);
        const bool engineGaveStock = state.LastAnswer == lastAnswer;
        if (reply.errorCode != 0 || engineGaveStock != explanation.stockReply()) {
            std::abort();
        }
        if (!engineGaveStock &&
            reply.text != source.layout.answer(source.layout.alternatives()[*explanation.matched],
                                               state.LastAnswer)) {
            std::abort();
        }
    }
    return 0;
}
