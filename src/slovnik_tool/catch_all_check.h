#pragma once

#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_layout.h"

#include <vector>

namespace tarabus::slovnik {

// A warning at every alternative of only one or two very common words ("mam",
// "jak?", "a ty"): it answers nearly every sentence that no entry before it
// takes, with answers that cannot know what the sentence is about.
std::vector<Diagnostic> checkCatchAlls(const DictionaryLayout& layout);

} // namespace tarabus::slovnik
