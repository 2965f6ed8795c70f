#pragma once

#include "core/conversation_state.h"
#include "tarabus/main_window/main_window_services.h"

#include <functional>

class QWidget;

namespace tarabus {

class ConversationLog;
class ErrorGuard;
struct UserSettings;

enum class SessionEndForm { Closing, Switching };

// What the end of a session is handed by the main window.
struct SessionEndParts {
    QWidget& mainWindow; // the owner of the summary box
    const MainWindowServices& services;
    const ErrorGuard& guard;
    const ConversationState& state;
    const UserSettings& settings;
    ConversationLog& log;
    std::function<void()> closeLogViewers;
    std::function<void()> removeShortcuts;
    std::function<void()> saveSettings;
    std::function<void()> stopMusic;
};

// Ends the running session: the settings go back to the user's file, the
// music stops, the summary may be shown, the closing line goes to the log and
// the log is closed; closing the program also plays the end sound and lets the
// screen saver start again. Each step stands on its own: a step that fails
// (a settings file that cannot be written, a log that is not open) is
// reported, and the others still run, so the window closes in every case and
// the closing line is never lost to an earlier failure.
void EndSession(const SessionEndParts& session, SessionEndForm form);

} // namespace tarabus
