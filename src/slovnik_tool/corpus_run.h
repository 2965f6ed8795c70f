#pragma once

#include "slovnik_tool/corpus_table.h"
#include "slovnik_tool/dictionary_layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A table of sentences run against a dictionary with the engine's reading.
namespace tarabus::slovnik {

// The largest table the tool reads; many times any real one.
inline constexpr std::uintmax_t kMaxTableBytes = 16 * 1024 * 1024;

// What one row gets from the dictionary.
struct RowVerdict {
    std::optional<std::size_t> answered; // the alternative; none for a stock reply
    bool catchAll = false;               // that alternative is a catch-all
    std::vector<std::string> unmet;      // Czech: each expectation the answer misses
    bool fits() const { return unmet.empty(); }
    // An entry answered, and not a catch-all.
    bool ownAnswer() const { return answered && !catchAll; }
};

// The row's sentence as its user types it, with its settings. Beside the
// row's conditions, a row without `heslo` expects an answer of an entry that
// is not a catch-all.
RowVerdict judgeRow(const DictionaryLayout& layout, const CorpusRow& row);

struct CategoryShare {
    std::string category;
    std::size_t fitting = 0;
    std::size_t total = 0;
};

struct CorpusResult {
    std::vector<RowVerdict> verdicts;  // one per row, in the table's order
    std::vector<CategoryShare> shares; // one per category, in the order declared
};

CorpusResult runCorpus(const DictionaryLayout& layout, const CorpusTable& table);

// "58 z 60 sedí (96,7 %)", or "žádná věta".
std::string shareText(const CategoryShare& share);

// An error at every row whose `heslo` or `ne` names an entry (by its first
// alternative) that the dictionary does not have.
std::vector<Diagnostic> unknownEntries(const DictionaryLayout& layout, const CorpusTable& table);

// A warning at the alternative that answers a row's sentence when the row
// names, with `heslo`, an entry further down: the earlier entry takes the
// sentence away from the one written for it. `tablePath` names the rows.
std::vector<Diagnostic> laterEntryWarnings(const DictionaryLayout& layout, const CorpusTable& table,
                                           std::string_view tablePath);

// The table of a command, well-formed and naming only entries that the
// dictionary has; otherwise nothing, with the table's errors printed to `out`
// or why the file cannot be read to `err`.
std::optional<CorpusTable> loadCorpusTable(const std::string& path, const DictionaryLayout& layout,
                                           std::ostream& out, std::ostream& err);

} // namespace tarabus::slovnik
