/*
 * Checks each entry as the reader splits it: first its marker, then its alternatives, then its
 * answers and the lines after them. A later step runs only if the earlier ones left the entry
 * readable, since a misplaced marker or a pattern that runs into the next line would make findings
 * about answers meaningless. The line numbers of properly placed entries are collected beforehand,
 * because the search for unused lines needs to know where the next entry starts.
 */
#include "slovnik_tool/structure_check.h"

#include "slovnik_tool/alternative_match.h"

#include <algorithm>
#include <string>

namespace tarabus::slovnik {
namespace {

// Good for one run, which moves the findings out; the layout must outlive the object.
class StructureCheck {
public:
    explicit StructureCheck(const DictionaryLayout& layout) : m_layout(layout) {}

    std::vector<Diagnostic> run() {
        const std::vector<int> entryLines = properEntryLines();
        for (const Entry& entry : m_layout.entries()) {
            checkEntry(entry, entryLines);
        }
        return std::move(m_found);
    }

private:
    // Proper means a '#' at the start of the text or right after a CR or LF. The test at == 0
    // comes first, so text[at - 1] is never read before the start.
    bool isProper(const Entry& entry) const {
        const std::string& text = m_layout.text();
        const std::size_t at = entry.marker;
        return text[at] == '#' && (at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r');
    }

    // checkUnusedLines does a binary search in this list, so it relies on the entries coming in
    // file order.
    std::vector<int> properEntryLines() const {
        std::vector<int> lines;
        for (const Entry& entry : m_layout.entries()) {
            if (isProper(entry)) {
                lines.push_back(m_layout.lineOf(entry.marker));
            }
        }
        return lines;
    }

    void report(std::size_t offset, Severity severity, std::string message) {
        m_found.push_back({m_layout.lineOf(offset), severity, std::move(message)});
    }

    void checkEntry(const Entry& entry, const std::vector<int>& entryLines) {
        const bool proper = isProper(entry);
        if (m_layout.text()[entry.marker] == '&') {
            report(entry.marker, Severity::Error,
                   "„&“ mimo řádek se vzory: čtečka za ním začne nový vzor");
        } else if (!proper) {
            report(entry.marker, Severity::Error,
                   "„#“ uprostřed řádku: čtečka za ním začne nový vzor, a je-li v odpovědi, "
                   "odpověď jím skončí");
        }
        bool readable = proper;
        for (std::size_t i = 0; i < entry.alternativeCount; ++i) {
            const Alternative& alternative = m_layout.alternatives()[entry.firstAlternative + i];
            // checkAlternative stands before `readable` on purpose: in a proper entry every
            // alternative is checked, even after an earlier one has failed. In an improper entry
            // none is.
            readable = (proper && checkAlternative(alternative, i == 0)) && readable;
        }
        if (readable) {
            checkAnswers(entry, entryLines);
        }
    }

    // False when the alternative runs into the next line.
    bool checkAlternative(const Alternative& alternative, bool first) {
        // Nothing follows the marker, so `begin` is past the last readable character. This test
        // must precede the read of text()[begin]; begin - 1 is the marker itself and gives the
        // right line.
        if (alternative.begin == m_layout.readableEnd()) {
            report(alternative.begin - 1, Severity::Error,
                   first ? "„#“ na konci souboru: položka nemá vzor ani odpovědi"
                         : "„&“ na konci souboru: za ním žádná alternativa není");
            return false;
        }
        if (m_layout.text()[alternative.begin] == '\r') {
            report(alternative.begin - 1, Severity::Error,
                   first ? "osamělé „#“: čtečka vezme za vzor až další řádek"
                         : "„&“ na konci řádku: čtečka vezme další řádek za další alternativu, "
                           "ne za odpověď");
            return false;
        }
        // An LF inside the pattern means a line end without CR, at which the reader does not stop.
        if (m_layout.textOf(alternative).find('\n') != std::string_view::npos) {
            return false; // its line end is reported as such
        }
        checkIgnoredCharacters(alternative);
        checkWords(alternative);
        return true;
    }

    void checkIgnoredCharacters(const Alternative& alternative) {
        for (const char byte : m_layout.textOf(alternative)) {
            const auto code = static_cast<unsigned char>(byte);
            // Codes above 64 pass, and so do the space, '?' and '-'. A digit does not: '2' is 50
            // and gets reported. The unsigned cast matters where char is signed, as accented
            // letters would be negative and look like ignored characters.
            if (code > 64 || byte == ' ' || byte == '?' || byte == '-') {
                continue;
            }
            const std::string shown = byte == '\t' ? "tabulátor" : quoted(std::string(1, byte));
            report(alternative.begin, Severity::Warning,
                   "znak " + shown + " v alternativě " + quoted(m_layout.textOf(alternative)) +
                       " se přeskočí: slova nerozdělí a nic neznamená");
            // One finding per alternative is enough, so only the first such character is named.
            return;
        }
    }

    void checkWords(const Alternative& alternative) {
        const std::string shown = quoted(m_layout.textOf(alternative));
        const std::vector<std::string>& words = alternative.words;
        // The first word is empty both for an empty alternative and for one with a leading space;
        // the word count tells them apart. front() needs at least one word in the list, even if it
        // is an empty one.
        if (alternative.wordCount == 1 && words.front().empty()) {
            report(alternative.begin, Severity::Warning,
                   "prázdná alternativa: odpoví jen na větu bez písmen nebo s mezerou na začátku");
        } else if (words.front().empty()) {
            report(alternative.begin, Severity::Warning,
                   "alternativa " + shown +
                       " začíná mezerou: odpoví jen na větu, která také začíná mezerou");
        }
        if (alternative.wordCount > kMaxMatchingWords) {
            report(alternative.begin, Severity::Warning,
                   "alternativa " + shown + " má " + std::to_string(alternative.wordCount) +
                       " slov: odpovídá jen alternativa s nejvýš pěti slovy");
        }
        for (const std::string& word : words) {
            if (!wordCanMatch(word)) {
                report(alternative.begin, Severity::Warning,
                       "slovo " + quoted(word) + " v alternativě " + shown +
                           " nikdy nenajde shodu: věty se porovnávají malými písmeny bez "
                           "diakritiky");
                return;
            }
        }
    }

    // Looks up the answers through the first alternative of the entry. Numbers are 0 to 2 in the
    // layout but 1 to 3 in the message: if only the first answer exists, `missing` becomes "2, 3".
    void checkAnswers(const Entry& entry, const std::vector<int>& entryLines) {
        const Alternative& first = m_layout.alternatives()[entry.firstAlternative];
        std::string missing;
        for (int number = 0; number < 3; ++number) {
            if (m_layout.answer(first, number).empty()) {
                missing += (missing.empty() ? "" : ", ") + std::to_string(number + 1);
            }
        }
        if (!missing.empty()) {
            report(entry.marker, Severity::Error,
                   "položka nemá tři odpovědi: los odpovědi č. " + missing +
                       " dá prázdnou odpověď");
        }
        checkUnusedLines(m_layout.lineOf(entry.marker), entryLines);
    }

    // Lines after the three answers, up to the next entry.
    void checkUnusedLines(int patternLine, const std::vector<int>& entryLines) {
        // Finds the first proper entry below the pattern line. A '#' in mid-line or a stray '&' is
        // not in the list, so it does not end the range.
        const auto next = std::upper_bound(entryLines.begin(), entryLines.end(), patternLine);
        const bool cutByEnd = m_layout.readableEnd() < m_layout.text().size();
        // If reading stops before the end of the text, the line on which it stops is left out as
        // well.
        const int lastLine =
            cutByEnd ? m_layout.lineOf(m_layout.readableEnd()) - 1 : m_layout.lineCount();
        const int end = std::min(next == entryLines.end() ? lastLine + 1 : *next, lastLine + 1);
        for (int line = patternLine + 4; line < end; ++line) {
            const std::string_view text = m_layout.lineText(line);
            if (text.find_first_not_of(" \t\x1A") != std::string_view::npos) {
                m_found.push_back({line, Severity::Warning,
                                   "řádek se nikdy nepoužije: položka bere jen tři řádky "
                                   "odpovědí"});
                return;
            }
        }
    }

    const DictionaryLayout& m_layout;
    std::vector<Diagnostic> m_found;
};

} // namespace

std::vector<Diagnostic> checkStructure(const DictionaryLayout& layout) {
    return StructureCheck(layout).run();
}

} // namespace tarabus::slovnik
