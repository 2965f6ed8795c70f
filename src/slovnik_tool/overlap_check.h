#pragma once

#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_layout.h"

#include <vector>

namespace tarabus::slovnik {

// Findings about alternatives that never answer because an earlier
// alternative of another entry matches every sentence they match, for each
// gender ("muz", "zena") and each state of NepouzivatOtazniky; entries that
// never answer at all for some setting; and alternatives written twice.
std::vector<Diagnostic> checkOverlaps(const DictionaryLayout& layout);

} // namespace tarabus::slovnik
