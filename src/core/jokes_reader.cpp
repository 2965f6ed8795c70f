#include "core/jokes_reader.h"

#include "core/in_out_error.h"
#include "core/text_file_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarabus {
namespace {

constexpr char kJokeMark = '#';
// N + 1 outcomes are drawn, so the count stops where N + 1 still fits.
constexpr std::int64_t kMostJokes = std::numeric_limits<int>::max() - 1;

// Every "#" before the end of the file counts as a joke.
int countJokes(TextFileReader& file) {
    std::int64_t count = 0;
    for (std::string_view bytes; !(bytes = file.buffered()).empty();) {
        const std::size_t end = bytes.find(TextFileReader::kEndOfFile);
        const std::string_view text = bytes.substr(0, end);
        count += std::count(text.begin(), text.end(), kJokeMark);
        if (end != std::string_view::npos) {
            break;
        }
        file.consume(bytes.size());
    }
    return static_cast<int>(std::min(count, kMostJokes));
}

// One line up to its CR; the CR and an LF right after it are the line end.
std::string readLine(TextFileReader& file) {
    std::string line;
    while (!file.atLineEnd()) {
        line += file.read();
    }
    if (file.read() == '\r' && file.buffered().starts_with('\n')) {
        file.consume(1);
    }
    return line;
}

bool findHeader(TextFileReader& file, const std::string& header) {
    while (!file.atEnd()) {
        if (readLine(file) == header) {
            return true;
        }
    }
    return false;
}

// The joke's text lines up to the next "#" or the end of the file. A CR ends a
// line and the byte after it, the LF of the line end, is dropped; text after
// the last CR is dropped too. A stray LF elsewhere is dropped as well: it
// would split one memo line into two and put the input line out of step.
std::vector<std::string> readJokeText(TextFileReader& file) {
    std::vector<std::string> lines;
    std::string line;
    while (!file.atEnd()) {
        const char byte = file.read();
        if (byte == kJokeMark) {
            break;
        }
        if (byte == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            if (file.read() == kJokeMark) {
                break;
            }
        } else if (byte != '\n') {
            line += byte;
        }
    }
    return lines;
}

} // namespace

JokesReader::JokesReader(std::string path, RandomGenerator& random)
    : m_path(std::move(path)), m_random(random) {}

Joke JokesReader::read() {
    Joke joke;
    int jokeCount = 0;
    {
        TextFileReader file;
        joke.errorCode = file.open(m_path);
        if (joke.errorCode != 0) {
            return joke;
        }
        jokeCount = countJokes(file);
    }
    const int drawn = std::max(m_random.draw(jokeCount + 1), 1);

    TextFileReader file;
    if (const int errorCode = file.open(m_path); errorCode != 0) {
        throw EInOutError(errorCode);
    }
    joke.found = findHeader(file, kJokeMark + std::to_string(drawn));
    if (joke.found) {
        joke.lines = readJokeText(file);
    }
    return joke;
}

} // namespace tarabus
