#pragma once

#include "core/text_encoding.h"
#include "slovnik_tool/dictionary_layout.h"

#include <string>
#include <string_view>

namespace tarabus::slovnik {

// A dictionary file read as the program reads it: its encoding decided by the
// program's rule and its text turned into code page 1250 with CR LF.
struct DictionarySource {
    TextEncoding encoding;
    bool byteOrderMark;
    DictionaryLayout layout;
};

DictionarySource readDictionarySource(std::string_view fileBytes);

// "CP1250", "UTF-8" or "UTF-8 s BOM".
std::string encodingName(const DictionarySource& source);

} // namespace tarabus::slovnik
