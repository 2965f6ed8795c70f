#pragma once

#include "core/reply_engine.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus {

struct SentenceToMatch {
    const std::vector<std::string>& words;
    bool isQuestion;
};

// Decides whether one pattern alternative fits the sentence and the user: its
// marks "_" (men only), "-" (women only, the later of the two counts) and "?"
// (a question pattern), and its one to five words, each of which must occur
// among the sentence's words. A space separates words, a byte above 64 belongs
// to a word, every other byte is ignored.
class AlternativeMatcher {
public:
    AlternativeMatcher(const SentenceToMatch& sentence, const ReplySettings& settings);

    // False when an alternative that begins with this byte cannot match
    // whatever follows: its first word would begin with a letter that no word
    // of the sentence begins with, or would be empty with no empty word in the
    // sentence.
    bool mayBeginWith(char byte) const { return m_mayBeginWith[static_cast<unsigned char>(byte)]; }

    // False when an alternative that begins with these two bytes cannot match:
    // its first word would begin with two letters that begin no word of the
    // sentence, or would be the one letter `first` that is no word of it. A
    // byte that the splitting ignores, or a mark, proves nothing.
    bool mayBeginWith(char first, char second) const {
        const auto a = static_cast<unsigned char>(first);
        const auto b = static_cast<unsigned char>(second);
        if (!isPatternLetter(a)) {
            return true;
        }
        if (b == ' ') {
            return m_isOneLetterWord[a];
        }
        return !isPatternLetter(b) || m_beginsAWord.test(std::size_t{a} << 8 | b);
    }

    // The alternative's text in code page 1250, from the byte after its "#" or
    // "&" up to, without, the "&", CR or end of file that ends it.
    bool matches(std::string_view alternative);

private:
    enum class Gender { Male, Female };

    // A byte that an alternative's word keeps: above 64, and "_" is a mark.
    static bool isPatternLetter(unsigned char byte) { return byte > 64 && byte != '_'; }

    bool occursInSentence(std::string_view word) const;
    bool passesFilters(Gender gender, bool isQuestion) const;

    std::vector<std::string> m_sentenceWords; // each distinct word once
    std::size_t m_longestSentenceWord = 0;
    bool m_sentenceIsQuestion;
    Gender m_userGender;
    bool m_womenOnlySkipped; // the user is a man
    bool m_menOnlySkipped;   // the user is a woman
    bool m_questionMarksUsed;
    std::array<bool, 256> m_mayBeginWith{};
    std::array<bool, 256> m_isOneLetterWord{};
    std::bitset<256 * 256> m_beginsAWord; // the first two letters of a sentence word
    std::string m_word; // the word being read, kept to spare an allocation per alternative
};

} // namespace tarabus
