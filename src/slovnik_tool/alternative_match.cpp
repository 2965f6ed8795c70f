/*
 * Tests one dictionary alternative against a sentence already split into words. The checks run in
 * a fixed order, gender, question mark, word count and then the words, and the first that fails is
 * the reason reported.
 */
#include "slovnik_tool/alternative_match.h"

#include "core/letter_folding.h"
#include "core/word_splitter.h"

#include <algorithm>

namespace tarabus::slovnik {
SentenceWords sentenceWordsOf(const std::string& engineSentence) {
    return SentenceWords{splitWords(engineSentence), engineSentence.find('?') != std::string::npos};
}

bool wordCanMatch(const std::string& patternWord) {
    return std::none_of(patternWord.begin(), patternWord.end(), [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || foldLetter(byte) != byte;
    });
}

bool passesGender(GenderMark gender, const std::string& pohlaviUzivatele) {
    if (pohlaviUzivatele == "muz") {
        return gender != GenderMark::Female;
    }
    if (pohlaviUzivatele == "zena") {
        return gender != GenderMark::Male;
    }
    // Any other setting, also an empty one, lets every alternative through.
    return true;
}

MatchResult tryAlternative(const Alternative& alternative, const SentenceWords& sentence,
                           const ReplySettings& settings) {
    if (!passesGender(alternative.gender, settings.PohlaviUzivatele)) {
        return {Mismatch::Gender, {}};
    }
    if (!settings.NepouzivatOtazniky && alternative.question != sentence.question) {
        return {Mismatch::Question, {}};
    }
    if (alternative.wordCount > kMaxMatchingWords) {
        return {Mismatch::TooManyWords, {}};
    }
    // Word order and repetition play no part: a pattern word may stand anywhere in the sentence,
    // and an alternative without words passes. At most five words get this far, fewer than the six
    // that the layout stores.
    for (const std::string& word : alternative.words) {
        if (std::find(sentence.words.begin(), sentence.words.end(), word) == sentence.words.end()) {
            return {Mismatch::MissingWord, word};
        }
    }
    return {};
}

} // namespace tarabus::slovnik
