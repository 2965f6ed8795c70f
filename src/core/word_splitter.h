#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus {

// Splits a text into words the way sentences and patterns are compared: a
// byte above 64 belongs to a word, a space separates words (several in a row
// once), every other byte is skipped without separating anything. A text that
// begins with a space leaves word 0 empty; a text without letters is one empty
// word.
//
// A pattern needs only its first few words, each no longer than the longest
// word it may be compared with; the limits keep memory flat however long a
// line of the dictionary is, without changing what matches: a stored word cut
// to maxWordLength + 1 bytes still differs from every shorter word.
class WordSplitter {
public:
    explicit WordSplitter(std::size_t maxWords = std::numeric_limits<std::size_t>::max(),
                          std::size_t maxWordLength = std::numeric_limits<std::size_t>::max() - 1);
    WordSplitter(const WordSplitter&) = delete;
    WordSplitter& operator=(const WordSplitter&) = delete;

    void reset();

    // True when the byte begins a new word, which completes the word before.
    bool feed(char byte) {
        if (byte == ' ') {
            m_afterSpace = true;
            return false;
        }
        if (static_cast<unsigned char>(byte) <= 64) {
            return false;
        }
        const bool beginsWord = m_afterSpace;
        if (beginsWord) {
            startNextWord();
        }
        if (m_current != nullptr && m_current->size() <= m_maxWordLength) {
            m_current->push_back(byte);
        }
        return beginsWord;
    }

    // Number of the last word; counts every word, also those past maxWords.
    std::size_t lastWordNumber() const { return m_wordNumber; }
    // The stored words, at most maxWords of them.
    const std::vector<std::string>& words() const { return m_words; }
    std::vector<std::string> takeWords();

private:
    void startNextWord();

    std::size_t m_maxWords;
    std::size_t m_maxWordLength;
    std::size_t m_wordNumber = 0;
    bool m_afterSpace = false;
    std::vector<std::string> m_words;
    std::string* m_current; // the word being filled; null past maxWords
};

std::vector<std::string> splitWords(std::string_view text);

} // namespace tarabus
