/*
 * Composes the message from code and file name and shows it in an error box over the owner.
 */
#include "tarabus/errors/file_error_message.h"

#include "core/chyba_text.h"
#include "tarabus/text/qt_text.h"

namespace tarabus {

void showFileError(platform::MessageBoxes& boxes, QWidget* owner, int errorCode,
                   const std::string& fileName) {
    // A caller can pass its result code on without checking it first.
    if (errorCode == 0) {
        return;
    }
    boxes.showMessage(owner, toQString(chybaMessage(errorCode, fileName)), QStringLiteral("Chyba"),
                      platform::MessageIcon::Error);
}

} // namespace tarabus
