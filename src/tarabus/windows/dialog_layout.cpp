/*
 * Builds fixed-size dialogs from explicit pixel positions: the dialog is set up first, then labels
 * and buttons are added as children, which it owns and deletes.
 */
#include "tarabus/windows/dialog_layout.h"

#include "tarabus/look/program_font.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarabus::dialog_layout {

void setUpFixedDialog(QDialog& dialog, const char* objectName, const QString& caption, int left,
                      int top, int width, int height) {
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(caption);
    // CustomizeWindowHint drops the default decorations, leaving just the title and the close
    // button. Changing flags hides a visible window, so this belongs before show().
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFont(programFont());
    dialog.setFixedSize(width, height);
    dialog.move(left, top);
}

QLabel* addLabel(QWidget& parent, const char* objectName, const QString& text, int left, int top) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->move(left, top);
    // The size follows the text in the font inherited from the parent, so that font must be set
    // beforehand.
    label->adjustSize();
    return label;
}

QPushButton* addButton(QWidget& parent, const char* objectName, const QString& text, int left,
                       int top, int width, int height) {
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(left, top, width, height);
    return button;
}

bool swallowEscape(QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape) {
        return false;
    }
    // Accepting stops the event from travelling on to the parent widget.
    event.accept();
    return true;
}

} // namespace tarabus::dialog_layout
