// Arbitrary bytes as a user's conversation log for the unanswered list: it
// never crashes, each listed sentence was counted, and the counts add up.
#include "slovnik_tool/unanswered_sentences.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream log(std::string(reinterpret_cast<const char*>(data), size));
    tarabus::slovnik::UnansweredSentences sentences;
    sentences.readLog(log);
    std::size_t total = 0;
    for (const auto& sentence : sentences.mostFrequentFirst()) {
        if (sentence.count == 0 || sentence.typed.size() > size) {
            std::abort();
        }
        total += sentence.count;
    }
    if (total != sentences.total()) {
        std::abort();
    }
    return 0;
}
