/*
 * Shows a message as a modal QMessageBox, translating the program's icon kinds into Qt's and
 * blocking in exec() until the user closes it.
 */
#include "platform/qt_message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tarabus::platform {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    // There is no default label, so a compiler can warn when a new MessageIcon has no case here.
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessageBoxes::showMessage(QWidget* owner, const QString& text, const QString& caption,
                                 MessageIcon icon) {
    const QString title = caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace tarabus::platform
