#pragma once

#include "core/reply_engine.h"
#include "core/text_file_reader.h"

#include <string>
#include <vector>

namespace tarabus {

struct SentenceToMatch {
    const std::vector<std::string>& words;
    bool isQuestion;
};

// Reads the dictionary from its current position up to and including the
// first pattern alternative that matches the sentence. True when one matched;
// the reader then stands right after that alternative.
bool findMatchingAlternative(TextFileReader& dictionary, const SentenceToMatch& sentence,
                             const ReplySettings& settings);

// Reads answer line `answer` (0..2) of the entry whose pattern line the reader
// stands in. Reading stops early at a "#" or at the end of the file; the
// answer is then the text of the line being read at that point, often empty.
std::string readAnswer(TextFileReader& dictionary, int answer);

} // namespace tarabus
