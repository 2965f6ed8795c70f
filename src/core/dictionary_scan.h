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
    TextEncoding encoding = TextEncoding::Cp1250;
};

// Reads the dictionary file's bytes from the top up to the first pattern
// alternative that the matcher accepts, in the encoding that
// detectTextEncoding tells; `text` is then the text as read. A file that may be
// UTF-8 is read as such while it is checked, piece by piece just ahead of the
// reading, and read again as code page 1250 if it turns out not to be.
//
// The result is the position in `text` right after the matching alternative
// (after its "&" when another alternative follows); npos when none matched, or
// when the one that matched ends the file, which then gives a stock reply too.
std::size_t findMatchingAlternative(std::string_view fileBytes, AlternativeMatcher& matcher,
                                    DictionaryText& text);

// Reads answer line `answer` (0..2) of the entry whose pattern line holds
// position `from`. Reading stops early at a "#" or at the end of the file;
// the answer is then the text of the line being read at that point, often
// empty. In code page 1250, without CR and LF.
std::string readAnswer(const DictionaryText& text, std::size_t from, int answer);

} // namespace tarabus
