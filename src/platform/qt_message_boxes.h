#pragma once

#include "platform/message_boxes.h"

namespace tarabus::platform {

// Modal QMessageBox dialogs with one OK button. An empty caption shows the
// application's display name, as a box without its own caption always has.
class QtMessageBoxes : public MessageBoxes {
public:
    void showMessage(QWidget* owner, const QString& text, const QString& caption,
                     MessageIcon icon) override;
};

} // namespace tarabus::platform
