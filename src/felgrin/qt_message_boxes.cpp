/*
 * Shows messages in modal Qt dialogs; exec() and critical() run their own event loop until the
 * user closes the box.
 */
#include "felgrin/qt_message_boxes.h"

#include <QMessageBox>

namespace felgrin {

void QtMessageBoxes::showMessage(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::showError(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
}

} // namespace felgrin
