#pragma once

#include "core/alternative_match.h"
#include "core/text_encoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tarabus {

// The dictionary's bytes after a byte-order mark, in their encoding. A UTF-8
// dictionary reads as its text converted to code page 1250 with CR LF would;
// only the few pieces that the reading looks into are converted.
struct DictionaryText {
    std::string_view bytes;
    TextEncoding encoding;
};

// Reads the dictionary from the top up to the first pattern alternative that
// the matcher accepts. Its result is the position right after that alternative
// (after its "&" when another alternative follows); npos when none matched, or
// when the one that matched ends the file, which then gives a stock reply too.
std::size_t findMatchingAlternative(const DictionaryText& text, AlternativeMatcher& matcher);

// Reads answer line `answer` (0..2) of the entry whose pattern line holds
// position `from`. Reading stops early at a "#" or at the end of the file;
// the answer is then the text of the line being read at that point, often
// empty. In code page 1250, without CR and LF.
std::string readAnswer(const DictionaryText& text, std::size_t from, int answer);

} // namespace tarabus
