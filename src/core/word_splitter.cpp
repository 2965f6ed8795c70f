#include "word_splitter.h"

namespace tarabus {

WordSplitter::WordSplitter(std::size_t maxWords, std::size_t maxWordLength)
    : m_maxWords(maxWords), m_maxWordLength(maxWordLength), m_words(1) {}

void WordSplitter::reset() {
    m_wordNumber = 0;
    m_afterSpace = false;
    m_words.resize(1);
    m_words.front().clear();
}

void WordSplitter::feed(char byte) {
    if (byte == ' ') {
        m_afterSpace = true;
        return;
    }
    if (static_cast<unsigned char>(byte) <= 64) {
        return;
    }
    if (m_afterSpace) {
        m_afterSpace = false;
        ++m_wordNumber;
        if (m_wordNumber < m_maxWords) {
            m_words.emplace_back();
        }
    }
    if (m_wordNumber < m_maxWords) {
        std::string& word = m_words.back();
        if (word.size() <= m_maxWordLength) {
            word += byte;
        }
    }
}

std::vector<std::string> splitWords(std::string_view text) {
    WordSplitter splitter;
    for (const char byte : text) {
        splitter.feed(byte);
    }
    return splitter.takeWords();
}

} // namespace tarabus
