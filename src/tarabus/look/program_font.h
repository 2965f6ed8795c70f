#pragma once

#include <QFont>

namespace tarabus {

// The font of the program's windows: "MS Sans Serif" 8 point, drawn in DejaVu
// Sans Condensed, whose letters are as wide.
QFont programFont();

// Makes the program's font the font of the whole application, as the
// system's menu and dialog font was on the program's first desktop: the
// drop-down menus and message boxes, which are windows of their own and do
// not take the font of the window they belong to, and Qt's own dialogs use it
// as the menu bar and the program's dialogs do. Called before any window is made.
void useProgramFont();

} // namespace tarabus
