#pragma once

#include "core/conversation_state.h"

class QWidget;

namespace tarabus {

class ErrorGuard;
class ShortcutTable;
struct MainWindowServices;

// The main window's side of its secondary windows: the settings dialog, the
// log viewer, the about box and the login dialog.
//
// Rules:
// - The settings dialog, the log viewer and the about box call opening()
//   before they show and closed() once for each opening, whichever way they
//   close: while one of them is open the main window's editing shortcuts are
//   off and the idle wake-up does not count.
// - The shortcuts are counted (see ShortcutTable): they come back when the
//   last open window has closed. The wake-up counts again from any closing.
// - The login dialog opens while the main window has already taken the
//   shortcuts away (at the start and after a session ends); its closing gives
//   that removal back with loginClosed() and leaves the wake-up alone.
class SecondaryWindows {
public:
    SecondaryWindows(ShortcutTable& shortcuts, ConversationState& state);

    void opening();
    void closed();
    void loginClosed();

private:
    ShortcutTable& m_shortcuts;
    ConversationState& m_state;
};

// What every secondary window is handed by the main window: its owner, the
// desktop's services, the error guard of the handlers and the bookkeeping.
struct SecondaryWindowContext {
    QWidget& mainWindow;
    const MainWindowServices& services;
    const ErrorGuard& guard;
    SecondaryWindows& windows;
};

} // namespace tarabus
