#pragma once

#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_layout.h"

#include <vector>

namespace tarabus::slovnik {

// Findings about the entries as the engine reads them: markers that begin a
// pattern where the author hardly meant one, a lone "#" and an "&" at a line's
// end, entries without three answers, lines that are never used, and
// alternatives that cannot match whatever the sentence (more than five words,
// a word with a capital or a diacritic, a leading space).
std::vector<Diagnostic> checkStructure(const DictionaryLayout& layout);

} // namespace tarabus::slovnik
