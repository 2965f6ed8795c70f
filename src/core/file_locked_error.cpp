/*
 * Joins two Czech literals, converted to code page 1250, around fileName, which must already be in
 * that encoding.
 */
#include "core/file_locked_error.h"

#include "core/cp1250.h"

namespace tarabus {

EFileLocked::EFileLocked(const std::string& fileName)
    : ProgramError(cp1250::literal("Soubor ") + fileName +
                   cp1250::literal(" právě upravuje jiná kopie programu. "
                                   "Zkuste to prosím za chvíli znovu.")) {}

} // namespace tarabus
