#pragma once

#include "slovnik_tool/dictionary_layout.h"

#include <span>
#include <string_view>

namespace tarabus::slovnik {

// A word of almost every sentence that carries no topic of its own: pronouns,
// prepositions, conjunctions, "to be", "to have" and the modal verbs, question
// words, fillers and the words of time. `word` is a pattern or sentence word
// as the engine compares it: folded, lower-case, code page 1250.
bool isVeryCommonWord(std::string_view word);

// All the words that isVeryCommonWord knows, sorted.
std::span<const std::string_view> veryCommonWords();

// A word that asks: "co", "kdo", "jak", "kolik" and the like.
bool isQuestionWord(std::string_view word);

// An alternative of one or two words, all of them very common ("mam", "jak?",
// "a ty"): it answers nearly any sentence that has no entry of its own, with
// an answer that cannot know the sentence's topic. An alternative of three or
// more such words is a phrase ("jak se mas") and specific enough, and so is a
// question word with one more word, a question frame as rare in sentences as
// it is clear ("kdo jsi", "kolik je").
bool isCatchAll(const Alternative& alternative);

} // namespace tarabus::slovnik
