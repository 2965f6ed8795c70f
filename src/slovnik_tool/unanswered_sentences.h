#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace tarabus::slovnik {

struct UnansweredSentence {
    std::string typed; // code page 1250, as first logged
    std::size_t count = 0;
};

// Collects from conversation logs the sentences that got a stock reply: a
// "C: " line directly followed by a "P: " line whose text is one of the stock
// replies, in either gender's form. Sentences that the engine sees alike
// (capitals, diacritics) are counted together.
class UnansweredSentences {
public:
    // Lines longer than this are cut; no typed sentence is that long.
    static constexpr std::size_t kLongestLine = 4096;

    UnansweredSentences();

    void readLog(std::istream& log);

    // Most frequent first; equally frequent ones in the engine's order of
    // their folded form.
    std::vector<UnansweredSentence> mostFrequentFirst() const;
    std::size_t total() const { return m_total; }

private:
    void takeLine(const std::string& line);

    std::vector<std::string> m_stockReplyLines;
    std::map<std::string, UnansweredSentence> m_byEngineSentence;
    std::string m_previousUserLine;
    bool m_afterUserLine = false;
    std::size_t m_total = 0;
};

} // namespace tarabus::slovnik
