#include "core/alternative_match.h"

#include <algorithm>
#include <cstring>

namespace tarabus {
namespace {

constexpr std::size_t kMaxPatternWords = 5;

bool isWordByte(unsigned char byte) {
    return byte > 64;
}

} // namespace

AlternativeMatcher::AlternativeMatcher(const SentenceToMatch& sentence,
                                       const ReplySettings& settings)
    : m_sentenceIsQuestion(sentence.isQuestion),
      m_userGender(settings.PohlaviUzivatele == "muz" ? Gender::Male : Gender::Female),
      m_womenOnlySkipped(settings.PohlaviUzivatele == "muz"),
      m_menOnlySkipped(settings.PohlaviUzivatele == "zena"),
      m_questionMarksUsed(!settings.NepouzivatOtazniky) {
    for (const std::string& word : sentence.words) {
        if (std::find(m_sentenceWords.begin(), m_sentenceWords.end(), word) ==
            m_sentenceWords.end()) {
            m_sentenceWords.push_back(word);
        }
        m_longestSentenceWord = std::max(m_longestSentenceWord, word.size());
    }
    m_mayBeginWith.fill(true);
    for (int byte = 65; byte < 256; ++byte) {
        m_mayBeginWith[byte] = byte == '_'; // a mark, not a letter
    }
    for (const std::string& word : m_sentenceWords) {
        if (!word.empty()) {
            const auto first = static_cast<unsigned char>(word[0]);
            m_mayBeginWith[first] = true;
            if (word.size() == 1) {
                m_isOneLetterWord[first] = true;
            } else {
                m_beginsAWord.set(std::size_t{first} << 8 | static_cast<unsigned char>(word[1]));
            }
        }
    }
    m_mayBeginWith[' '] = occursInSentence("");
    m_word.reserve(m_longestSentenceWord + 1);
}

bool AlternativeMatcher::occursInSentence(std::string_view word) const {
    for (const std::string& candidate : m_sentenceWords) {
        if (candidate.size() == word.size() &&
            std::memcmp(candidate.data(), word.data(), word.size()) == 0) {
            return true;
        }
    }
    return false;
}

// An unmarked alternative arrives with the user's own gender and so passes the first test. A
// setting other than "muz" or "zena" sets neither skip flag, and both marks pass.
bool AlternativeMatcher::passesFilters(Gender gender, bool isQuestion) const {
    if ((gender == Gender::Male && m_menOnlySkipped) ||
        (gender == Gender::Female && m_womenOnlySkipped)) {
        return false;
    }
    return !m_questionMarksUsed || isQuestion == m_sentenceIsQuestion;
}

// A word is complete at the first space after it: a byte of a word after a
// space begins the next one. The first word missing from the sentence ends
// the reading, as nothing after it can make the alternative match.
bool AlternativeMatcher::matches(std::string_view alternative) {
    // Half the alternatives of a dictionary are the question forms of the
    // other half: the question mark rules them out before their words are read.
    if (m_questionMarksUsed &&
        (alternative.find('?') != std::string_view::npos) != m_sentenceIsQuestion) {
        return false;
    }
    Gender gender = m_userGender;
    bool isQuestion = false;
    std::size_t wordNumber = 0;
    bool afterSpace = false;
    m_word.clear();
    for (const char byte : alternative) {
        if (byte == '_') {
            gender = Gender::Male;
        } else if (byte == '-') {
            gender = Gender::Female;
        } else if (byte == '?') {
            isQuestion = true;
        } else if (byte == ' ') {
            if (!afterSpace && !occursInSentence(m_word)) {
                return false;
            }
            afterSpace = true;
        } else if (isWordByte(static_cast<unsigned char>(byte))) {
            if (afterSpace) {
                afterSpace = false;
                if (++wordNumber == kMaxPatternWords) {
                    return false;
                }
                m_word.clear();
            }
            if (m_word.size() <= m_longestSentenceWord) {
                m_word += byte; // one byte more than the longest word already differs
            }
        }
    }
    return (afterSpace || occursInSentence(m_word)) && passesFilters(gender, isQuestion);
}

} // namespace tarabus
