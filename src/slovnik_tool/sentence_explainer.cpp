/*
 * Replays the search for an answer to one sentence and records why earlier alternatives failed.
 * Alternatives are tried in layout order and the first match ends the search, so later ones appear
 * in no list or count.
 */
#include "slovnik_tool/sentence_explainer.h"

#include "core/letter_folding.h"

#include <algorithm>

namespace tarabus::slovnik {
namespace {

bool sharesWord(const Alternative& alternative, const SentenceWords& sentence) {
    return std::any_of(alternative.words.begin(), alternative.words.end(),
                       [&](const std::string& word) {
                           return std::find(sentence.words.begin(), sentence.words.end(), word) !=
                                  sentence.words.end();
                       });
}

} // namespace

Explanation explainSentence(const DictionaryLayout& layout, const std::string& engineSentence,
                            const ReplySettings& settings) {
    Explanation explanation;
    explanation.sentence = sentenceWordsOf(engineSentence);
    const std::vector<Alternative>& alternatives = layout.alternatives();
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        const MatchResult result = tryAlternative(alternatives[i], explanation.sentence, settings);
        if (result.matches()) {
            explanation.matched = i;
            // The match stands even here; stockReply() combines the two facts.
            explanation.matchedAtEnd = alternatives[i].end == layout.readableEnd();
            return explanation;
        }
        // Only a failed alternative with a common word is worth showing; the rest are just
        // counted.
        if (sharesWord(alternatives[i], explanation.sentence)) {
            explanation.candidates.push_back({i, result});
        } else {
            ++explanation.unrelatedAlternatives;
        }
    }
    return explanation;
}

// Works byte by byte, as code page 1250 has one byte per character. Folding precedes lowering,
// which handles ASCII only, so capitals that folding yields are lowered too.
std::string engineSentenceOf(const std::string& typedCp1250) {
    std::string sentence;
    for (const char byte : typedCp1250) {
        sentence += foldLetter(byte);
    }
    lowerCaseAsciiLetters(sentence);
    return sentence;
}

} // namespace tarabus::slovnik
