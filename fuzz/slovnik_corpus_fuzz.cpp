// Arbitrary bytes as a table of sentences and a dictionary for the authors'
// test: the reader never crashes, names only lines of the table, gives only
// rows it could read whole; a run judges every row and counts each once; the
// commands that read a table answer with one of their statuses.
#include "scratch_folder.h"
#include "slovnik_tool/commands.h"
#include "slovnik_tool/corpus_run.h"
#include "slovnik_tool/dictionary_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace tarabus::slovnik;

// One more than the number of LF bytes, so an empty table has 1 line and "a\n" has 2: the highest
// line number that a finding or a row may carry.
int lineCount(std::string_view bytes) {
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

void checkTable(std::string_view bytes, const CorpusTable& table) {
    int lastLine = 0;
    for (const Diagnostic& error : table.errors) {
        if (error.line <= lastLine || error.line > lineCount(bytes) || error.message.empty()) {
            std::abort();
        }
        lastLine = error.line;
    }
    for (const CorpusRow& row : table.rows) {
        const bool declared = std::find(table.categories.begin(), table.categories.end(),
                                        row.category) != table.categories.end();
        if (!declared || (row.gender != "muz" && row.gender != "zena") || row.sentence.empty() ||
            row.conditions.empty() || row.line > lineCount(bytes)) {
            std::abort();
        }
    }
}

// Runs on whatever rows the reader gave, even when the table also has errors.
void checkRun(const DictionaryLayout& layout, const CorpusTable& table) {
    const CorpusResult result = runCorpus(layout, table);
    std::size_t total = 0;
    for (const CategoryShare& share : result.shares) {
        if (share.fitting > share.total) {
            std::abort();
        }
        total += share.total;
    }
    for (const RowVerdict& verdict : result.verdicts) {
        // An answer is an index into the layout's alternatives, so with 3 of them 2 is the last
        // valid one; a verdict without an answer passes.
        if (verdict.answered && *verdict.answered >= layout.alternatives().size()) {
            std::abort();
        }
    }
    // Three rows in two categories must give totals such as 2 + 1 and three verdicts; a row lost
    // or counted under two categories breaks the sum.
    if (total != table.rows.size() || result.verdicts.size() != table.rows.size()) {
        std::abort();
    }
    // These warnings point into the dictionary, so the layout's line count bounds them, not the
    // table's.
    for (const Diagnostic& warning : laterEntryWarnings(layout, table, "t.txt")) {
        if (warning.line < 1 || warning.line > layout.lineCount()) {
            std::abort();
        }
    }
}

// Both files are overwritten for each input, and writeFile has closed them before a command opens
// them.
void checkCommands(std::string_view tableBytes, std::string_view dictionaryBytes) {
    const std::string& folder = tarabus::fuzzing::scratchFolder();
    const std::string table = folder + "/tabulka.txt";
    const std::string dictionary = folder + "/slovnik.txt";
    tarabus::fuzzing::writeFile(table, tableBytes);
    tarabus::fuzzing::writeFile(dictionary, dictionaryBytes);
    for (const auto& arguments :
         {std::vector<std::string>{"test", table, dictionary},
          std::vector<std::string>{"check", dictionary, "--corpus", table}}) {
        // Fresh streams for each command, so that text from the first cannot excuse a silent
        // failure of the second.
        std::ostringstream out;
        std::ostringstream err;
        const int status = runTool(arguments, out, err);
        // The error status must come with some text on either stream.
        if (status < kClean || status > kErrors ||
            (status == kErrors && out.str().empty() && err.str().empty())) {
            std::abort();
        }
    }
}

} // namespace

// Input: the table up to the first NUL byte, then the dictionary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a NUL, find gives npos and the minimum makes the whole input the table.
    const std::size_t cut = std::min(input.find('\0'), input.size());
    const std::string_view tableBytes = input.substr(0, cut);
    // "ab\0cd" has its cut at 2 and the dictionary "cd" from 3. For "ab" alone the start is held
    // at 2, giving an empty dictionary, since substr throws when it starts past the end.
    const std::string_view dictionaryBytes = input.substr(std::min(cut + 1, input.size()));

    const CorpusTable table = readCorpusTable(tableBytes);
    checkTable(tableBytes, table);
    const DictionarySource source = readDictionarySource(dictionaryBytes);
    checkRun(source.layout, table);
    checkCommands(tableBytes, dictionaryBytes);
    return 0;
}
