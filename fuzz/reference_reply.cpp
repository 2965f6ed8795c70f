#include "reference_reply.h"

#include "core/stock_replies.h"
#include "core/text_file_reader.h"
#include "core/word_splitter.h"

#include <algorithm>
#include <vector>

namespace tarabus::fuzzing {
namespace {

struct SentenceToMatch {
    const std::vector<std::string>& words;
    bool isQuestion;
};

constexpr std::size_t kMaxPatternWords = 5;

enum class Gender { Male, Female };

struct Alternative {
    Gender gender = Gender::Female;
    bool isQuestion = false;
    bool anotherFollows = false; // it ended at an "&"
    // False as soon as a completed word is missing from the sentence: the
    // rest of the alternative is then read for its marks only.
    bool wordsMayMatch = true;
};

bool occursIn(const std::string& word, const SentenceToMatch& sentence) {
    return std::find(sentence.words.begin(), sentence.words.end(), word) != sentence.words.end();
}

// The word that the byte just completed, when it began a new word.
void checkCompletedWord(const WordSplitter& words, const SentenceToMatch& sentence,
                        Alternative& alternative) {
    const std::size_t completed = words.lastWordNumber() - 1;
    alternative.wordsMayMatch =
        completed < words.words().size() && occursIn(words.words()[completed], sentence);
}

Gender userGender(const ReplySettings& settings) {
    return settings.PohlaviUzivatele == "muz" ? Gender::Male : Gender::Female;
}

// Takes one byte of an alternative: a mark or a byte of its words.
void takeAlternativeByte(char byte, Alternative& alternative, WordSplitter& words,
                         const SentenceToMatch& sentence) {
    switch (byte) {
    case '_':
        alternative.gender = Gender::Male;
        break;
    case '-':
        alternative.gender = Gender::Female;
        break;
    case '?':
        alternative.isQuestion = true;
        break;
    case '&':
        alternative.anotherFollows = true;
        break;
    default:
        if (alternative.wordsMayMatch && words.feed(byte)) {
            checkCompletedWord(words, sentence, alternative);
        }
    }
}

// Reads one alternative after its "#" or "&": the marks set its gender and
// question flag, every other byte goes to the splitter. At least one byte is
// read; reading stops after an "&" or before a CR or the end of the file.
// It works on the reader's buffer directly, as this is the hot loop of a scan.
Alternative readAlternative(TextFileReader& dictionary, Gender user, WordSplitter& words,
                            const SentenceToMatch& sentence) {
    Alternative alternative;
    alternative.gender = user;
    words.reset();
    bool firstByte = true;
    for (std::string_view bytes; !(bytes = dictionary.buffered()).empty();) {
        std::size_t taken = 0;
        for (const char byte : bytes) {
            if ((byte == '\r' && !firstByte) || byte == TextFileReader::kEndOfFile) {
                dictionary.consume(taken);
                return alternative;
            }
            firstByte = false;
            ++taken;
            takeAlternativeByte(byte, alternative, words, sentence);
            if (alternative.anotherFollows) {
                dictionary.consume(taken);
                return alternative;
            }
        }
        dictionary.consume(taken);
    }
    return alternative;
}

bool passesFilters(const Alternative& alternative, const SentenceToMatch& sentence,
                   const ReplySettings& settings) {
    const std::string& setting = settings.PohlaviUzivatele;
    if ((alternative.gender == Gender::Male && setting == "zena") ||
        (alternative.gender == Gender::Female && setting == "muz")) {
        return false;
    }
    return settings.NepouzivatOtazniky || alternative.isQuestion == sentence.isQuestion;
}

// The words before the last were checked as they were completed.
bool wordsMatch(const Alternative& alternative, const WordSplitter& pattern,
                const SentenceToMatch& sentence) {
    return alternative.wordsMayMatch && pattern.lastWordNumber() < kMaxPatternWords &&
           occursIn(pattern.words().back(), sentence);
}

std::size_t longestWord(const std::vector<std::string>& words) {
    std::size_t longest = 0;
    for (const auto& word : words) {
        longest = std::max(longest, word.size());
    }
    return longest;
}

bool findMatchingAlternative(TextFileReader& dictionary, const SentenceToMatch& sentence,
                             const ReplySettings& settings) {
    WordSplitter pattern(kMaxPatternWords, longestWord(sentence.words));
    const Gender user = userGender(settings);
    bool alternativePending = false;
    while (true) {
        bool atMarker = alternativePending;
        if (!alternativePending) {
            while (!dictionary.atEnd() && dictionary.buffered().front() != '#' &&
                   dictionary.buffered().front() != '&') {
                dictionary.read();
            }
            atMarker = !dictionary.atEnd();
            dictionary.read(); // the marker itself, or nothing at the end
        }
        if (atMarker) {
            const Alternative alternative = readAlternative(dictionary, user, pattern, sentence);
            alternativePending = alternative.anotherFollows;
            if (passesFilters(alternative, sentence, settings) &&
                wordsMatch(alternative, pattern, sentence)) {
                return true;
            }
        }
        if (dictionary.atEnd()) {
            return false;
        }
    }
}

std::string readAnswer(TextFileReader& dictionary, int answer) {
    while (!dictionary.atLineEnd()) {
        dictionary.read(); // the rest of the pattern line
    }
    int line = -1; // the pattern line's own CR starts answer line 0
    std::string text;
    while (!dictionary.atEnd()) {
        const char byte = dictionary.read();
        if (byte == '#') {
            break;
        }
        if (byte == '\r') {
            if (line == answer) {
                break;
            }
            ++line;
            text.clear();
        } else if (byte != '\n') {
            text += byte;
        }
    }
    return text;
}

} // namespace

Reply referenceReply(const std::string& path, const std::string& sentence,
                     const ReplySettings& settings, ConversationState& state,
                     RandomGenerator& random) {
    state.InputWords = splitWords(sentence);
    state.LastInputWord = static_cast<int>(state.InputWords.size()) - 1;
    TextFileReader dictionary;
    if (const int errorCode = dictionary.open(path); errorCode != 0) {
        return Reply{errorCode, std::string()};
    }
    const SentenceToMatch toMatch{state.InputWords, sentence.find('?') != std::string::npos};
    if (findMatchingAlternative(dictionary, toMatch, settings) && !dictionary.atEnd()) {
        const int answer = chooseWithoutRepeat(random, 3, state.LastAnswer);
        return Reply{0, readAnswer(dictionary, answer)};
    }
    const int stock = chooseWithoutRepeat(random, kStockReplyCount, state.LastStockReply);
    return Reply{0, stockReply(stock, settings.PohlaviUzivatele)};
}

} // namespace tarabus::fuzzing
