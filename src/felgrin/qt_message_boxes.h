/*
 * Puts the message box interface on screen with Qt's modal dialogs. The class holds no state of
 * its own, so one object can serve any number of calls in any order.
 */
#pragma once

#include "felgrin/message_boxes.h"

namespace felgrin {

// Modal QMessageBox and QFileDialog dialogs.
class QtMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& caption, const QString& text) override;
    void showError(QWidget* owner, const QString& caption, const QString& text) override;
    void showInformation(QWidget* owner, const QString& caption, const QString& text) override;
    bool offerToSave(QWidget* owner, const QString& caption, const QString& text) override;
    std::optional<QString> chooseSaveFile(QWidget* owner, const QString& suggestedPath) override;
};

} // namespace felgrin
