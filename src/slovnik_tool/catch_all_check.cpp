/*
 * Turns each alternative that isCatchAll accepts into a warning at the line where the alternative
 * begins. The findings keep the order in which the layout lists its alternatives, and the result
 * is empty when none is accepted.
 */
#include "slovnik_tool/catch_all_check.h"

#include "slovnik_tool/common_words.h"

namespace tarabus::slovnik {

std::vector<Diagnostic> checkCatchAlls(const DictionaryLayout& layout) {
    std::vector<Diagnostic> found;
    for (const Alternative& alternative : layout.alternatives()) {
        if (isCatchAll(alternative)) {
            found.push_back({layout.lineOf(alternative.begin), Severity::Warning,
                             "alternativa " + quoted(layout.textOf(alternative)) +
                                 " má jen velmi častá slova, a tak odpoví skoro na každou "
                                 "větu, která nemá vlastní položku; přidejte slovo, které "
                                 "nese téma"});
        }
    }
    return found;
}

} // namespace tarabus::slovnik
