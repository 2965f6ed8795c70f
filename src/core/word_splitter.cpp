/*
 * Manages the word storage that feed() fills through m_current, which points at the last stored
 * word or is null once maxWords is reached.
 */
#include "core/word_splitter.h"

namespace tarabus {

WordSplitter::WordSplitter(std::size_t maxWords, std::size_t maxWordLength)
    : m_maxWords(maxWords), m_maxWordLength(maxWordLength), m_words(1),
      m_current(&m_words.front()) {}

void WordSplitter::reset() {
    m_wordNumber = 0;
    m_afterSpace = false;
    m_words.resize(1);
    m_words.front().clear();
    m_current = &m_words.front();
}

void WordSplitter::startNextWord() {
    m_afterSpace = false;
    ++m_wordNumber;
    if (m_wordNumber < m_maxWords) {
        // Growing the vector may move its elements, so the pointer is taken anew.
        m_current = &m_words.emplace_back();
    } else {
        m_current = nullptr;
    }
}

std::vector<std::string> WordSplitter::takeWords() {
    std::vector<std::string> words = std::move(m_words);
    // The move took away the word m_current pointed to; this restores one empty word.
    reset();
    return words;
}

std::vector<std::string> splitWords(std::string_view text) {
    WordSplitter splitter;
    for (const char byte : text) {
        splitter.feed(byte);
    }
    return splitter.takeWords();
}

} // namespace tarabus
