#pragma once

#include <QString>

class QDialog;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the program's fixed-size dialogs.
namespace tarabus::dialog_layout {

// A fixed dialog with only the close button, at its screen place.
void setUpFixedDialog(QDialog& dialog, const char* objectName, const QString& caption, int left,
                      int top, int width, int height);
QLabel* addLabel(QWidget& parent, const char* objectName, const QString& text, int left, int top);
QPushButton* addButton(QWidget& parent, const char* objectName, const QString& text, int left,
                       int top, int width, int height);

// The program's dialogs have no cancel button, so Escape does nothing in
// them: true when the key was Escape and has been swallowed.
bool swallowEscape(QKeyEvent& event);

} // namespace tarabus::dialog_layout
