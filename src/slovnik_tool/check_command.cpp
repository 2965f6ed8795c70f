/*
 * Runs the check of one dictionary: reads the file within the size limit, lays it out, prints the
 * findings and then a summary line. A file that cannot be read ends the run early with a message
 * to `err`. The exit status follows the worst finding.
 */
#include "slovnik_tool/commands.h"
#include "slovnik_tool/dictionary_check.h"
#include "slovnik_tool/input_file.h"

#include <algorithm>

namespace tarabus::slovnik {
namespace {

// Enough for any real dictionary; a file of garbage stops here.
constexpr std::size_t kMostShown = 200;

// Picks the Czech form for the number: 1 takes `one`, 2 to 4 take `few`, and 0, 5 or 22 take
// `many`.
std::string countText(std::size_t count, const char* one, const char* few, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : count >= 2 && count <= 4 ? few : many);
}

} // namespace

int runCheck(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    const InputFile file = readInputFile(invocation.path, kMaxDictionaryBytes);
    if (!file.bytes) {
        err << "tarabus-slovnik: " << file.error << '\n';
        return kErrors;
    }
    const DictionarySource source = readDictionarySource(*file.bytes);
    const std::vector<Diagnostic> found = checkDictionary(*file.bytes, source);
    for (std::size_t i = 0; i < std::min(found.size(), kMostShown); ++i) {
        out << formatDiagnostic(invocation.path, found[i]) << '\n';
    }
    if (found.size() > kMostShown) {
        out << invocation.path << ": dalších " << found.size() - kMostShown
            << " hlášení se nevypisuje\n";
    }
    // The counts come from the full list, so findings beyond the printing limit still decide the
    // summary and the exit status.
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
