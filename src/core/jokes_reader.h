#pragma once

#include "core/random_generator.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarabus {

// The outcome of telling one joke at the start of a session.
struct Joke {
    // Non-zero when the jokes file could not be opened: the window shows
    // Chyba with this code and JokesReader::kFileName, and writes nothing.
    int errorCode = 0;
    // The drawn joke's header was found. The window then writes each of
    // `lines` to the memo and, as a computer line, to the log, and closes the
    // joke with kSpacerLine in the memo alone, even when `lines` is empty.
    bool found = false;
    std::vector<std::string> lines; // code page 1250, without line breaks
};

// Reads a random joke from the jokes file. A joke is a header line "#"
// followed by its number in decimal (#1, #2, ...) and the text lines after it
// up to the next "#" of the file; every "#" of the file counts as a joke. A
// file saved in UTF-8 reads as the same text in code page 1250 with CR LF.
class JokesReader {
public:
    static constexpr std::string_view kFileName = "vtipy.txt";
    static constexpr std::string_view kSpacerLine = " ";

    JokesReader(std::string path, RandomGenerator& random);

    // Counts the jokes, draws k in 0..N with 0 taken as 1 (so joke 1 is
    // twice as likely as each other), and reads the text of joke k. A read
    // error, or a failure to open the file the second time, raises
    // EInOutError.
    Joke read();

private:
    std::string m_path;
    RandomGenerator& m_random;
};

} // namespace tarabus
