/*
 * Puts Qt dialogs behind the MessageBoxes interface, so that code using the interface need not
 * know QMessageBox.
 */
#pragma once

#include "felgrin/message_boxes.h"

namespace felgrin {

// Modal QMessageBox dialogs.
class QtMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& caption, const QString& text) override;
    void showError(QWidget* owner, const QString& caption, const QString& text) override;
};

} // namespace felgrin
