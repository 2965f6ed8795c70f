#pragma once

#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_source.h"

#include <string_view>
#include <vector>

namespace tarabus::slovnik {

// Every finding about a dictionary, ordered by line. `fileBytes` is the file
// as read, `source` what the program makes of it.
std::vector<Diagnostic> checkDictionary(std::string_view fileBytes, const DictionarySource& source);

} // namespace tarabus::slovnik
