#pragma once

#include "core/conversation_state.h"
#include "core/random_generator.h"
#include "core/read_buffer.h"

#include <string>

namespace tarabus {

// The two settings of the user that decide which patterns apply.
struct ReplySettings {
    std::string PohlaviUzivatele; // "muz", "zena" or anything else
    bool NepouzivatOtazniky = false;
};

struct Reply {
    int errorCode = 0; // non-zero when the dictionary could not be opened; then no text
    std::string text;  // code page 1250, without a line break
};

// Finds the reply to one sentence in the dictionary file. The file is opened
// afresh for each sentence and read from the top until the first pattern
// alternative that fits the user's gender, the sentence's question mark and
// the sentence's words; one of that entry's three answers is drawn without
// repeating the previous answer number. Without a match, one of the nine stock
// replies is drawn the same way. A dictionary saved in UTF-8 answers as the
// same text in code page 1250 with CR LF would (text_encoding.h).
//
// The sentence is expected folded and lower-cased. The engine updates the
// InputWords, LastInputWord and LastAnswer or LastStockReply of `state`.
class ReplyEngine {
public:
    ReplyEngine(std::string dictionaryPath, RandomGenerator& random);

    Reply reply(const std::string& sentence, const ReplySettings& settings,
                ConversationState& state);

private:
    std::string m_dictionaryPath;
    RandomGenerator& m_random;
    ReadBuffer m_readBuffer; // the dictionary's bytes, read afresh at every sentence
};

} // namespace tarabus
