#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus::slovnik {

enum class GenderMark { None, Male, Female };

// One pattern alternative exactly as the reply engine reads it: from the byte
// after its "#" or "&" to the next "&" (included) or up to the line's CR.
struct Alternative {
    std::size_t begin = 0; // offset of its first byte
    std::size_t end = 0;   // offset after its last byte
    std::size_t entry = 0; // index of the entry it belongs to
    GenderMark gender = GenderMark::None;
    bool question = false;
    bool anotherFollows = false;    // it ended at an "&"
    std::vector<std::string> words; // the first kStoredWords words
    std::size_t wordCount = 0;      // all its words, also those not stored
    static constexpr std::size_t kStoredWords = 6;
};

// What the engine takes for one entry: the alternatives from one marker that
// its scan finds on to the last one joined by "&".
struct Entry {
    std::size_t marker = 0; // offset of the "#" or "&" that begins it
    std::size_t firstAlternative = 0;
    std::size_t alternativeCount = 0;
};

// The dictionary laid out the way the reply engine scans it, so that tools can
// name the alternative that answers a sentence and reason about the file. The
// text is code page 1250; a Ctrl+Z byte ends what the engine reads.
class DictionaryLayout {
public:
    static constexpr std::size_t kMaxAlternatives = 1'000'000;

    // Throws std::length_error when the text holds more than kMaxAlternatives.
    explicit DictionaryLayout(std::string text);

    // The whole text; the engine reads it only up to readableEnd().
    const std::string& text() const { return m_text; }
    std::size_t readableEnd() const { return m_readableEnd; }

    const std::vector<Alternative>& alternatives() const { return m_alternatives; }
    const std::vector<Entry>& entries() const { return m_entries; }

    // The alternative's bytes as written, marks included, without a final "&".
    std::string_view textOf(const Alternative& alternative) const;
    // The first alternative of the alternative's entry, which names the entry.
    const Alternative& firstOfEntry(const Alternative& alternative) const {
        return m_alternatives[m_entries[alternative.entry].firstAlternative];
    }

    // Answer line `number` (0..2) that the engine gives when `alternative`
    // matches: reading stops at a "#" or at the end, as the engine's does.
    std::string answer(const Alternative& alternative, int number) const;

    // The line of an offset as an editor counts it (1-based): a line ends at a
    // LF, or at a CR that no LF follows.
    int lineOf(std::size_t offset) const;
    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // Line `line` (1-based) without its line end.
    std::string_view lineText(int line) const;

private:
    void scan();
    std::size_t readAlternative(std::size_t from, std::size_t entry);

    std::string m_text;
    std::size_t m_readableEnd = 0;
    std::vector<Alternative> m_alternatives;
    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_lineStarts;
};

} // namespace tarabus::slovnik
