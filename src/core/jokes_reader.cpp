#include "core/jokes_reader.h"

#include "core/in_out_error.h"
#include "core/mapped_file.h"
#include "core/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarabus {
namespace {

constexpr char kJokeMark = '#';
constexpr char kEndOfFile = 26; // Ctrl+Z ends the text wherever it stands
// N + 1 outcomes are drawn, so the count stops where N + 1 still fits.
constexpr std::int64_t kMostJokes = std::numeric_limits<int>::max() - 1;

// The file's text in code page 1250 with CR LF, whichever encoding it was
// saved in, up to a Ctrl+Z. 0 or the file error code of the opening.
int readJokesText(const std::string& path, std::string& text) {
    MappedFile file;
    if (const int error = file.open(path); error != 0) {
        return error;
    }
    text = toCp1250Text(file.bytes(), detectTextEncoding(file.bytes()));
    text.erase(std::min(text.find(kEndOfFile), text.size()));
    return 0;
}

// Every "#" counts as a joke.
int countJokes(std::string_view text) {
    const std::int64_t count = std::count(text.begin(), text.end(), kJokeMark);
    return static_cast<int>(std::min(count, kMostJokes));
}

// Takes one line off the front of `text`: up to its CR; the CR and an LF
// right after it are the line end.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\r'));
    text.remove_prefix(line.size());
    if (text.starts_with("\r\n")) {
        text.remove_prefix(2);
    } else if (!text.empty()) {
        text.remove_prefix(1);
    }
    return line;
}

// Takes the lines off `text` up to and including the header, if one is there.
bool findHeader(std::string_view& text, const std::string& header) {
    while (!text.empty()) {
        if (takeLine(text) == header) {
            return true;
        }
    }
    return false;
}

// The joke's text lines up to the next "#" or the end of the text. A CR ends a
// line and the byte after it, the LF of the line end, is dropped; text after
// the last CR is dropped too. A stray LF elsewhere is dropped as well: it
// would split one memo line into two and put the input line out of step.
std::vector<std::string> readJokeText(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size() && text[i] != kJokeMark; ++i) {
        if (text[i] == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            if (++i < text.size() && text[i] == kJokeMark) {
                break;
            }
        } else if (text[i] != '\n') {
            line += text[i];
        }
    }
    return lines;
}

} // namespace

JokesReader::JokesReader(std::string path, RandomGenerator& random)
    : m_path(std::move(path)), m_random(random) {}

Joke JokesReader::read() {
    Joke joke;
    std::string text;
    joke.errorCode = readJokesText(m_path, text);
    if (joke.errorCode != 0) {
        return joke;
    }
    const int drawn = std::max(m_random.draw(countJokes(text) + 1), 1);

    if (const int errorCode = readJokesText(m_path, text); errorCode != 0) {
        throw EInOutError(errorCode);
    }
    std::string_view rest = text;
    joke.found = findHeader(rest, kJokeMark + std::to_string(drawn));
    if (joke.found) {
        joke.lines = readJokeText(rest);
    }
    return joke;
}

} // namespace tarabus
