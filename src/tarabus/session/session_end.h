#pragma once

namespace tarabus {

class TwndHlavni;

enum class SessionEndForm { Closing, Switching };

// Ends the running session: the settings go back to the user's file, the
// music stops, the summary may be shown, the closing line goes to the log and
// the log is closed; closing the program also plays the end sound and lets the
// screen saver start again. Each step stands on its own: a step that fails
// (a settings file that cannot be written, a log that is not open) is
// reported, and the others still run, so the window closes in every case and
// the closing line is never lost to an earlier failure.
void EndSession(TwndHlavni& mainWindow, SessionEndForm form);

} // namespace tarabus
