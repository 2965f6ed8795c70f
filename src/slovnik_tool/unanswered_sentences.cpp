/*
 * Pairs each stock reply in a log with the user's line just before it and counts the pairs under
 * the form the engine sees. The constructor prepares the log lines to look for, readLog() cuts a
 * stream into lines, and takeLine() remembers the last user line between calls. Counts add up over
 * all logs given to one object.
 */
#include "slovnik_tool/unanswered_sentences.h"

#include "core/log_lines.h"
#include "core/stock_replies.h"
#include "slovnik_tool/sentence_explainer.h"

#include <algorithm>

namespace tarabus::slovnik {
namespace {

constexpr std::string_view kUserPrefix = "C: ";
constexpr std::string_view kComputerPrefix = "P: ";

} // namespace

UnansweredSentences::UnansweredSentences() {
    for (int number = 0; number < kStockReplyCount; ++number) {
        for (const char* gender : {"muz", "zena"}) {
            m_stockReplyLines.push_back(log_lines::computerLine(stockReply(number, gender)));
        }
    }
}

void UnansweredSentences::readLog(std::istream& log) {
    std::string line;
    char buffer[1 << 16];
    // The last, short block makes read() fail but still leaves its bytes in gcount(): a log of
    // 70000 bytes comes as 65536 and then 4464.
    while (log.read(buffer, sizeof buffer) || log.gcount() > 0) {
        const std::string_view chunk(buffer, static_cast<std::size_t>(log.gcount()));
        for (const char byte : chunk) {
            if (byte == '\n') {
                takeLine(line);
                line.clear();
            } else if (line.size() < kLongestLine) {
                line += byte;
            }
        }
    }
    if (!line.empty()) {
        takeLine(line);
    }
    // A log that ends with a user's line must not be paired with the first line of the next log.
    m_afterUserLine = false;
}

void UnansweredSentences::takeLine(const std::string& rawLine) {
    const std::string line = !rawLine.empty() && rawLine.back() == '\r'
                                 ? rawLine.substr(0, rawLine.size() - 1)
                                 : rawLine;
    // Uses the flag and the sentence left by the line before, so it has to run ahead of the update
    // below.
    if (m_afterUserLine && line.starts_with(kComputerPrefix) &&
        std::find(m_stockReplyLines.begin(), m_stockReplyLines.end(), line) !=
            m_stockReplyLines.end()) {
        UnansweredSentence& sentence = m_byEngineSentence[engineSentenceOf(m_previousUserLine)];
        // A count of 0 means that the map has just made the entry, so the first spelling is the
        // one kept.
        if (sentence.count++ == 0) {
            sentence.typed = m_previousUserLine;
        }
        ++m_total;
    }
    m_afterUserLine = line.starts_with(kUserPrefix);
    if (m_afterUserLine) {
        m_previousUserLine = line.substr(kUserPrefix.size());
    }
}

std::vector<UnansweredSentence> UnansweredSentences::mostFrequentFirst() const {
    std::vector<UnansweredSentence> sentences;
    for (const auto& [engineSentence, sentence] : m_byEngineSentence) {
        sentences.push_back(sentence);
    }
    std::stable_sort(sentences.begin(), sentences.end(),
                     [](const auto& a, const auto& b) { return a.count > b.count; });
    return sentences;
}

} // namespace tarabus::slovnik
