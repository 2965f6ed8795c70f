#pragma once

#include "core/reply_engine.h"
#include "slovnik_tool/alternative_match.h"
#include "slovnik_tool/dictionary_layout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarabus::slovnik {

struct RejectedCandidate {
    std::size_t alternative;
    MatchResult result;
};

// What the engine does with one sentence: the alternative that matches, and
// the earlier alternatives that shared a word with the sentence yet failed.
struct Explanation {
    SentenceWords sentence;
    std::optional<std::size_t> matched; // index into the layout's alternatives
    // The matching alternative ends exactly at the end of the file, so the
    // engine gives a stock reply although it matched.
    bool matchedAtEnd = false;
    std::vector<RejectedCandidate> candidates;
    std::size_t unrelatedAlternatives = 0; // tried earlier, no word in common

    bool stockReply() const { return !matched || matchedAtEnd; }
};

// `engineSentence` is the sentence as the engine receives it (folded,
// lower-cased).
Explanation explainSentence(const DictionaryLayout& layout, const std::string& engineSentence,
                            const ReplySettings& settings);

// The sentence as the window hands it to the engine: each character folded
// as typed, then A..Z lowered.
std::string engineSentenceOf(const std::string& typedCp1250);

} // namespace tarabus::slovnik
