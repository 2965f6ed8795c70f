#pragma once

#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_layout.h"

#include <vector>

namespace tarabus::slovnik {

// A warning at every answer that speaks to the user in the masculine ("jsi
// chtěl", "byl bys", "jsi unavený", "budeš rád", "jsi můj kamarád") although
// its entry answers women too: it has an alternative not marked "_". The
// program's own forms ("rád jsem tě poznal"), the user's first person ("jsem
// byl") and an answer that gives the feminine beside ("myslel, nebo myslela")
// are no such address.
std::vector<Diagnostic> checkGenderForms(const DictionaryLayout& layout);

} // namespace tarabus::slovnik
