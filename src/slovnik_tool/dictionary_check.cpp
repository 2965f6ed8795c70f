/*
 * Gathers the findings of the separate checks into one list ordered by line. The text check also
 * gets the raw bytes and the encoding; the others work from the layout alone.
 */
#include "slovnik_tool/dictionary_check.h"

#include "slovnik_tool/catch_all_check.h"
#include "slovnik_tool/gender_form_check.h"
#include "slovnik_tool/overlap_check.h"
#include "slovnik_tool/structure_check.h"
#include "slovnik_tool/text_check.h"

#include <algorithm>

namespace tarabus::slovnik {

std::vector<Diagnostic> checkDictionary(std::string_view fileBytes,
                                        const DictionarySource& source) {
    std::vector<Diagnostic> found = checkText(fileBytes, source.encoding, source.layout);
    for (auto& more : {checkStructure(source.layout), checkOverlaps(source.layout),
                       checkCatchAlls(source.layout), checkGenderForms(source.layout)}) {
        found.insert(found.end(), more.begin(), more.end());
    }
    // Each check's findings arrive as a block, so they must be sorted together. The stable sort
    // keeps findings on one line in the order the checks are listed.
    std::stable_sort(found.begin(), found.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    return found;
}

} // namespace tarabus::slovnik
