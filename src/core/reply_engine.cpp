/*
 * Answers a sentence by splitting it into words, scanning the dictionary for a fitting alternative
 * and drawing one of its answers, or a stock reply when nothing fits. The words go into the
 * caller's state, which also carries the previous draws from one sentence to the next.
 */
#include "core/reply_engine.h"

#include "core/alternative_match.h"
#include "core/dictionary_scan.h"
#include "core/mapped_file.h"
#include "core/stock_replies.h"
#include "core/word_splitter.h"

#include <utility>

namespace tarabus {

// `random` is held by reference and must outlive the engine.
ReplyEngine::ReplyEngine(std::string dictionaryPath, RandomGenerator& random)
    : m_dictionaryPath(std::move(dictionaryPath)), m_random(random) {}

Reply ReplyEngine::reply(const std::string& sentence, const ReplySettings& settings,
                         ConversationState& state) {
    state.InputWords = splitWords(sentence);
    // No words give -1.
    state.LastInputWord = static_cast<int>(state.InputWords.size()) - 1;

    MappedFile dictionary(&m_readBuffer);
    if (const int errorCode = dictionary.open(m_dictionaryPath); errorCode != 0) {
        // The state already holds the new words here, but no draw has been made.
        return Reply{errorCode, std::string()};
    }

    AlternativeMatcher matcher(
        SentenceToMatch{state.InputWords, sentence.find('?') != std::string::npos}, settings);
    DictionaryText text;
    if (const std::size_t match = findMatchingAlternative(dictionary.bytes(), matcher, text);
        match != std::string_view::npos) {
        // The last answer number is shared by all entries, so it is avoided even when another
        // entry matches.
        const int answer = chooseWithoutRepeat(m_random, 3, state.LastAnswer);
        return Reply{0, readAnswer(text, match, answer)};
    }
    const int stock = chooseWithoutRepeat(m_random, kStockReplyCount, state.LastStockReply);
    return Reply{0, stockReply(stock, settings.PohlaviUzivatele)};
}

} // namespace tarabus
