#pragma once

#include "platform/message_boxes.h"

#include <string>

class QWidget;

namespace tarabus {

// Tells the user that a file of the program could not be read or written:
// the error box "Chyba" with the text of the error code. Code 0 is success
// and shows nothing.
void showFileError(platform::MessageBoxes& boxes, QWidget* owner, int errorCode,
                   const std::string& fileName);

} // namespace tarabus
