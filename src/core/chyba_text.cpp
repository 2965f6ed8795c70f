/*
 * Builds the Czech sentence that explains a failed opening, copying the file name in byte for
 * byte, so the result is in one encoding only when the name is already in code page 1250.
 */
#include "core/chyba_text.h"

#include "core/cp1250.h"
#include "core/file_error.h"

namespace tarabus {

std::string chybaMessage(int errorCode, std::string_view fileName) {
    const std::string name(fileName);
    switch (errorCode) {
    case kFileNotFound:
        return "Soubor " + name + " nenalezen(neexistuje) !";
    case kPathNotFound:
        return cp1250::literal("Neplatné jméno souboru ") + name + " !";
    case kTooManyOpenFiles:
        return cp1250::literal(
                   "Příliš mnoho otevřených souborů ! Chyba nastala při otevírání souboru ") +
               name + ".";
    case kAccessDenied:
        return cp1250::literal("Přístup odepřen ! Chyba nastala při otevírání souboru ") + name +
               ".";
    case kFileNotOpen:
        // Only accented pieces need converting; ASCII has the same bytes in UTF-8 and code page
        // 1250.
        return "Soubor " + name + cp1250::literal(" nebyl otevřen !");
    default:
        return std::string();
    }
}

} // namespace tarabus
