#pragma once

#include "core/text_encoding.h"
#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_layout.h"

#include <string_view>
#include <vector>

namespace tarabus::slovnik {

// Findings about the file as text: bytes that are no text of its encoding,
// characters that code page 1250 cannot hold, line ends other than CR LF, and
// text after a Ctrl+Z. `original` is the file as read, `layout` holds its
// code page 1250 form.
std::vector<Diagnostic> checkText(std::string_view original, TextEncoding encoding,
                                  const DictionaryLayout& layout);

} // namespace tarabus::slovnik
