/*
 * Carries out the check command: it reads the dictionary, gathers findings about it, adds those of
 * a table of sentences when one is given, and prints them with a closing line of counts. The
 * findings all travel in one vector, which the table's step extends and sorts again. The exit
 * status comes from the same counts that are printed.
 */
#include "slovnik_tool/commands.h"
#include "slovnik_tool/corpus_run.h"
#include "slovnik_tool/dictionary_check.h"
#include "slovnik_tool/input_file.h"

#include <algorithm>

namespace tarabus::slovnik {
namespace {

std::string countText(std::size_t count, const char* one, const char* few, const char* many) {
    // Czech needs three forms here: 1 takes `one`, 2 to 4 take `few`, and the rest, 0 and 22
    // included, take `many`.
    return std::to_string(count) + " " + (count == 1 ? one : count >= 2 && count <= 4 ? few : many);
}

// The table's findings join the dictionary's, in line order.
bool addCorpusFindings(const std::string& tablePath, const DictionaryLayout& layout,
                       std::vector<Diagnostic>& found, std::ostream& out, std::ostream& err) {
    const std::optional<CorpusTable> table = loadCorpusTable(tablePath, layout, out, err);
    if (!table) {
        return false;
    }
    const std::vector<Diagnostic> more = laterEntryWarnings(layout, *table, tablePath);
    found.insert(found.end(), more.begin(), more.end());
    // A stable sort keeps the dictionary's own findings ahead of the table's on the same line.
    std::stable_sort(found.begin(), found.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    return true;
}

} // namespace

int runCheck(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    const InputFile file = readInputFile(invocation.path, kMaxDictionaryBytes);
    if (!file.bytes) {
        err << "tarabus-slovnik: " << file.error << '\n';
        return kErrors;
    }
    const DictionarySource source = readDictionarySource(*file.bytes);
    std::vector<Diagnostic> found = checkDictionary(*file.bytes, source);
    // A table that fails to load ends the run before any finding about the dictionary is printed.
    if (!invocation.table.empty() &&
        !addCorpusFindings(invocation.table, source.layout, found, out, err)) {
        return kErrors;
    }
    printDiagnostics(invocation.path, found, out);
    const auto errors = static_cast<std::size_t>(std::count_if(
        found.begin(), found.end(), [](const auto& d) { return d.severity == Severity::Error; }));
    const std::size_t warnings = found.size() - errors;
    out << invocation.path << ": kódování " << encodingName(source) << ", "
        << countText(source.layout.entries().size(), "položka", "položky", "položek") << ", "
        << countText(errors, "chyba", "chyby", "chyb") << ", "
        << countText(warnings, "varování", "varování", "varování") << '\n';
    return errors > 0 ? kErrors : warnings > 0 ? kWarnings : kClean;
}

} // namespace tarabus::slovnik
