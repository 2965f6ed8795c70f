/*
 * Turns the bytes of a corpus table into categories, rows and errors. readCorpusTable decides the
 * encoding, cuts the input into numbered lines and hands each to a TableReader, which converts it
 * to code page 1250 before parsing, so stored table text is in that code page while messages are
 * UTF-8. Parsing helpers report by return value: an empty string means success, anything else is
 * the message, which readLine records with the line number. Lines must be read in file order,
 * because a row may name only categories declared above it.
 */
#include "slovnik_tool/corpus_table.h"

#include "core/cp1250.h"
#include "core/text_encoding.h"
#include "slovnik_tool/text_bytes.h"

#include <algorithm>
#include <map>

namespace tarabus::slovnik {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kCategoriesLine = "kategorie:";
constexpr std::size_t kFields = 5;

// Gives an empty view for text that is empty or all blanks. The result points into the caller's
// text: for "  a b " begin is 2, the last non-blank is at 4, and the three bytes "a b" remain.
std::string_view trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

// Cuts `text` at each `separator`, each piece trimmed.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find(separator, begin);
        // At the last piece `end` is npos and the length comes out too large, which substr cuts to
        // the rest of the text. Empty pieces are kept: "a;" gives "a" and "", and empty text gives
        // one empty piece, so callers test for empty text first.
        pieces.push_back(trimmed(text.substr(begin, end - begin)));
        if (end == std::string_view::npos) {
            return pieces;
        }
        begin = end + 1;
    }
}

// The words of `text` between spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t begin = text.find_first_not_of(kBlanks); begin != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(kBlanks, begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

// The first character of a UTF-8 line that the code page cannot hold.
std::string utf8Problem(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8(line, i, codePoint);
        if (length == 0) {
            return "bajt " + hexByte(static_cast<unsigned char>(line[i])) +
                   " není platný text v UTF-8";
        }
        // ASCII is passed over without asking the code page, so only characters from U+0080 up can
        // be named here.
        if (codePoint >= 0x80 && !cp1250::fromUnicode(codePoint)) {
            return "znak " + codePointName(codePoint) +
                   " kódování CP1250 nezná; do okna programu ho napsat nejde";
        }
        i += length;
    }
    return "řádek není platný text v UTF-8";
}

// A line end inside a line is a slip too: a sentence is typed on one line.
std::string byteProblem(std::string_view cp1250Line) {
    for (const char byte : cp1250Line) {
        // The cast matters where char is signed: bytes from 0x80 up, such as Czech letters, would
        // otherwise be negative.
        if (!isTextByte(static_cast<unsigned char>(byte)) || byte == '\r') {
            return "bajt " + hexByte(static_cast<unsigned char>(byte)) +
                   " není znak kódování CP1250, který jde napsat do okna programu";
        }
    }
    return {};
}

// An empty stem passes this test, so readStems checks for one separately.
bool isStem(std::string_view stem) {
    return stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// Keeps the categories declared so far between calls, so one reader serves one table from its
// first line to its last. It holds the table by reference, and the table must outlive it.
class TableReader {
public:
    TableReader(TextEncoding encoding, CorpusTable& table) : m_encoding(encoding), m_table(table) {}

    void readLine(int line, std::string_view bytes) {
        // Blank lines and "#" lines are dropped before conversion, so a note may hold bytes that a
        // row may not.
        if (trimmed(bytes).empty() || trimmed(bytes).starts_with('#')) {
            return;
        }
        std::string text;
        std::string problem = converted(bytes, text);
        if (problem.empty()) {
            problem = trimmed(text).starts_with(kCategoriesLine) ? readCategories(line, text)
                                                                 : readRow(line, text);
        }
        if (!problem.empty()) {
            m_table.errors.push_back({line, Severity::Error, std::move(problem)});
        }
    }

private:
    std::string converted(std::string_view bytes, std::string& text) const {
        if (m_encoding == TextEncoding::Utf8) {
            std::optional<std::string> cp1250Text = cp1250::fromUtf8(bytes);
            if (!cp1250Text) {
                return utf8Problem(bytes);
            }
            text = std::move(*cp1250Text);
        } else {
            text = bytes;
        }
        // Both encodings pass this check, since a control character can be valid UTF-8 and convert
        // without trouble.
        return byteProblem(text);
    }

    std::string readCategories(int line, std::string_view text) {
        // readLine has already found the prefix at the start of the trimmed text, so this cut
        // stays within it.
        text = trimmed(text).substr(kCategoriesLine.size());
        for (const std::string_view name : wordsOf(text)) {
            // emplace leaves an existing entry alone, so `declared` gives the line of the first
            // declaration, which may be this same line. Names before the duplicate stay declared,
            // and those after it are not read.
            const auto [declared, added] = m_declared.emplace(std::string(name), line);
            if (!added) {
                return "kategorie " + slovnik::quoted(name) + " je už vyhlášená na řádku " +
                       std::to_string(declared->second);
            }
            m_table.categories.emplace_back(name);
        }
        return wordsOf(text).empty() ? "řádek kategorie: nejmenuje žádnou kategorii" : "";
    }

    std::string readRow(int line, std::string_view text) {
        if (m_declared.empty()) {
            return "řádek s větou před prvním řádkem kategorie:";
        }
        // A sentence holding "|" yields more than five pieces. Only the first four are used from
        // here.
        std::vector<std::string_view> fields = piecesOf(text, '|');
        if (fields.size() < kFields) {
            return "řádek má " + std::to_string(fields.size()) +
                   " pole oddělená znakem „|“, má jich mít pět: kategorie | pohlaví | otazníky | "
                   "očekávání | věta";
        }
        // The sentence is the rest of the line, a "|" in it included.
        const std::size_t sentenceBegin = nthBar(text, kFields - 1) + 1;
        CorpusRow row{line,
                      std::string(fields[0]),
                      std::string(fields[1]),
                      false,
                      {},
                      std::string(trimmed(text.substr(sentenceBegin)))};
        // Fields are checked from left to right and the first problem ends the checking, which
        // keeps it to one error a line. A row enters the table only when all its fields are good.
        std::string problem = readSettings(row, fields[2]);
        if (problem.empty()) {
            problem = readConditions(fields[3], row.conditions);
        }
        if (problem.empty() && row.sentence.empty()) {
            problem = "chybí věta";
        }
        if (problem.empty()) {
            m_table.rows.push_back(std::move(row));
        }
        return problem;
    }

    // `count` must be at least 1, as it is decremented before the test, and the text must hold
    // that many bars. For 4 the loop runs three times after the first find.
    static std::size_t nthBar(std::string_view text, std::size_t count) {
        std::size_t position = text.find('|');
        while (--count > 0) {
            position = text.find('|', position + 1);
        }
        return position;
    }

    std::string readSettings(CorpusRow& row, std::string_view questionMarks) const {
        if (!m_declared.contains(row.category)) {
            return "neznámá kategorie " + slovnik::quoted(row.category) +
                   "; kategorie řádku musí stát na řádku kategorie: nad ním";
        }
        if (row.gender != "muz" && row.gender != "zena") {
            return "pohlaví je muz nebo zena, ne " + slovnik::quoted(row.gender);
        }
        if (questionMarks != "otazniky" && questionMarks != "bez-otazniku") {
            return "otazníky jsou otazniky nebo bez-otazniku, ne " + slovnik::quoted(questionMarks);
        }
        row.withoutQuestionMarks = questionMarks == "bez-otazniku";
        return {};
    }

    static std::string readConditions(std::string_view text, std::vector<Condition>& conditions) {
        // Without this test, piecesOf would give one empty piece and the message would speak of an
        // empty condition instead of a missing field.
        if (text.empty()) {
            return "chybí očekávání: aspoň jedna z podmínek heslo, tema, ne a odpoved";
        }
        for (const std::string_view piece : piecesOf(text, ';')) {
            Condition condition;
            std::string problem = readCondition(piece, condition);
            if (!problem.empty()) {
                return problem;
            }
            // Conditions before a faulty one are already in the vector, but readRow then drops the
            // whole row.
            conditions.push_back(std::move(condition));
        }
        return {};
    }

    static std::string readCondition(std::string_view text, Condition& condition) {
        if (text.empty()) {
            return "prázdná podmínka: mezi dvěma „;“ nebo za posledním nic není";
        }
        // With no blank in the text the keyword is all of it and the argument is empty. "heslo
        // dobrý den" gives "heslo" and "dobrý den", inner spaces kept.
        const std::string_view keyword = text.substr(0, text.find_first_of(kBlanks));
        const std::string_view argument = trimmed(text.substr(keyword.size()));
        if (keyword == "heslo" || keyword == "ne") {
            condition.kind = keyword == "heslo" ? ConditionKind::Entry : ConditionKind::NotEntry;
            condition.entry = argument;
            return argument.empty() ? "podmínka " + std::string(keyword) +
                                          " chce první alternativu položky, jak je napsaná"
                                    : "";
        }
        if (keyword == "tema") {
            condition.kind = ConditionKind::Topic;
            return readStems(argument, condition.stems);
        }
        // `kind` needs no assignment, as a new Condition already starts as Answered.
        if (keyword == "odpoved") {
            return argument.empty() ? "" : "podmínka odpoved nic dalšího nebere";
        }
        return "neznámá podmínka " + slovnik::quoted(keyword) +
               "; jsou jen heslo, tema, ne a odpoved";
    }

    static std::string readStems(std::string_view text, std::vector<std::string>& stems) {
        if (text.empty()) {
            return "podmínka tema chce aspoň jeden kmen slova";
        }
        // A comma at the end leaves an empty last piece, so "pes," is refused as holding an empty
        // stem.
        for (const std::string_view stem : piecesOf(text, ',')) {
            if (stem.empty() || !isStem(stem)) {
                return stem.empty() ? "prázdný kmen v podmínce tema"
                                    : "kmen " + slovnik::quoted(stem) +
                                          " smí mít jen malá písmena a až z bez diakritiky";
            }
            stems.emplace_back(stem);
        }
        return {};
    }

    TextEncoding m_encoding;
    CorpusTable& m_table;
    std::map<std::string, int, std::less<>> m_declared; // category, its line
};

} // namespace

CorpusTable readCorpusTable(std::string_view fileBytes) {
    const TextEncoding encoding = detectTextEncoding(fileBytes);
    const std::string_view text = withoutByteOrderMark(fileBytes);
    CorpusTable table;
    TableReader reader(encoding, table);
    int line = 1;
    // A final LF adds no extra line: for "a\n" begin moves to 2, the size, and the loop ends.
    // Blank lines still advance the count, so numbers match the file.
    for (std::size_t begin = 0; begin < text.size(); ++line) {
        std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view bytes = text.substr(begin, end - begin);
        // Takes off the CR of a CR LF pair; a CR left in a row is reported by byteProblem.
        if (bytes.ends_with('\r')) {
            bytes.remove_suffix(1);
        }
        reader.readLine(line, bytes);
        begin = end + 1;
    }
    return table;
}

} // namespace tarabus::slovnik
