#pragma once

#include "core/reply_engine.h"
#include "slovnik_tool/dictionary_layout.h"

#include <string>
#include <vector>

namespace tarabus::slovnik {

// An alternative of more words never matches.
inline constexpr std::size_t kMaxMatchingWords = 5;

// A sentence as the engine compares it: its words and its question mark.
struct SentenceWords {
    std::vector<std::string> words;
    bool question = false;
};

// The sentence as the engine receives it, folded and lower-cased.
SentenceWords sentenceWordsOf(const std::string& engineSentence);

enum class Mismatch { None, Gender, Question, TooManyWords, MissingWord };

struct MatchResult {
    Mismatch mismatch = Mismatch::None;
    std::string missingWord; // for MissingWord
    bool matches() const { return mismatch == Mismatch::None; }
};

// False for a pattern word with a capital or a folded Czech letter: the
// sentence reaches the comparison lower-cased and folded, so it never holds one.
bool wordCanMatch(const std::string& patternWord);

// Whether the user's gender setting lets the engine try an alternative.
bool passesGender(GenderMark gender, const std::string& pohlaviUzivatele);

// The engine's test of one alternative, with the first reason it fails.
MatchResult tryAlternative(const Alternative& alternative, const SentenceWords& sentence,
                           const ReplySettings& settings);

} // namespace tarabus::slovnik
