/*
 * Splits dictionary text into entries and alternatives in one pass and then answers questions
 * about them. The constructor does all the parsing; alternatives and entries refer to the text and
 * to one another by offsets and indices. Scanning and answers stop at the Ctrl+Z limit, whereas
 * line numbers cover the whole text.
 */
#include "slovnik_tool/dictionary_layout.h"

#include "core/text_file_reader.h"
#include "core/word_splitter.h"

#include <algorithm>
#include <stdexcept>

namespace tarabus::slovnik {
namespace {

// Offsets at which lines begin; the first is 0 even for empty text. "a\r\nb\rc" gives 0, 3 and 5,
// as the CR of a CR LF pair does not count by itself.
std::vector<std::size_t> lineStartsOf(std::string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lineFeed = text[i] == '\n';
        const bool loneReturn = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        if (lineFeed || loneReturn) {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace

// m_text is declared first and so initialised first, which the other initialisers rely on. Without
// a Ctrl+Z find() gives npos, and min() turns that into the text's size.
DictionaryLayout::DictionaryLayout(std::string text)
    : m_text(std::move(text)),
      m_readableEnd(std::min(m_text.find(TextFileReader::kEndOfFile), m_text.size())),
      m_lineStarts(lineStartsOf(m_text)) {
    scan();
}

// The engine's scan without a sentence: every marker it meets begins an
// entry, and an alternative that ends at an "&" is followed by the next one.
void DictionaryLayout::scan() {
    const std::string_view readable(m_text.data(), m_readableEnd);
    std::size_t position = 0;
    while (position < readable.size()) {
        // The search also runs through the answer lines, so an "&" in an answer begins an entry of
        // its own.
        const std::size_t marker = readable.find_first_of("#&", position);
        if (marker == std::string_view::npos) {
            return;
        }
        const std::size_t entry = m_entries.size();
        m_entries.push_back({marker, m_alternatives.size(), 0});
        position = marker + 1;
        do {
            position = readAlternative(position, entry);
            ++m_entries.back().alternativeCount;
        } while (m_alternatives.back().anotherFollows);
    }
}

// Reads at least one byte; stops after an "&" or before a CR or the end.
std::size_t DictionaryLayout::readAlternative(std::size_t from, std::size_t entry) {
    if (m_alternatives.size() == kMaxAlternatives) {
        throw std::length_error("too many alternatives");
    }
    Alternative alternative;
    alternative.begin = from;
    alternative.entry = entry;
    WordSplitter words(Alternative::kStoredWords);
    std::size_t position = from;
    for (bool firstByte = true; position < m_readableEnd; firstByte = false) {
        const char byte = m_text[position];
        // A CR right after the marker is taken as part of the pattern, which then runs on into the
        // next line.
        if (byte == '\r' && !firstByte) {
            break;
        }
        ++position;
        // Marks may stand anywhere in the pattern and are not passed to the splitter; of two
        // different gender marks the later one wins.
        if (byte == '_') {
            alternative.gender = GenderMark::Male;
        } else if (byte == '-') {
            alternative.gender = GenderMark::Female;
        } else if (byte == '?') {
            alternative.question = true;
        } else if (byte == '&') {
            alternative.anotherFollows = true;
            break;
        } else {
            words.feed(byte);
        }
    }
    alternative.end = position;
    alternative.wordCount = words.lastWordNumber() + 1;
    alternative.words = words.takeWords();
    m_alternatives.push_back(std::move(alternative));
    return position;
}

std::string_view DictionaryLayout::textOf(const Alternative& alternative) const {
    const std::size_t end = alternative.end - (alternative.anotherFollows ? 1 : 0);
    return std::string_view(m_text).substr(alternative.begin, end - alternative.begin);
}

std::string DictionaryLayout::answer(const Alternative& alternative, int number) const {
    std::size_t position = alternative.end;
    while (position < m_readableEnd && m_text[position] != '\r') {
        ++position; // the rest of the pattern line
    }
    int line = -1; // the pattern line's own CR starts answer line 0
    std::string answer;
    for (; position < m_readableEnd; ++position) {
        const char byte = m_text[position];
        if (byte == '#') {
            break;
        }
        if (byte == '\r') {
            if (line == number) {
                break;
            }
            ++line;
            answer.clear();
        } else if (byte != '\n') {
            answer += byte;
        }
    }
    return answer;
}

int DictionaryLayout::lineOf(std::size_t offset) const {
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<int>(next - m_lineStarts.begin());
}

std::string_view DictionaryLayout::lineText(int line) const {
    const std::size_t begin = m_lineStarts.at(static_cast<std::size_t>(line - 1));
    std::size_t end = static_cast<std::size_t>(line) < m_lineStarts.size()
                          ? m_lineStarts[static_cast<std::size_t>(line)]
                          : m_text.size();
    while (end > begin && (m_text[end - 1] == '\n' || m_text[end - 1] == '\r')) {
        --end;
    }
    return std::string_view(m_text).substr(begin, end - begin);
}

} // namespace tarabus::slovnik
