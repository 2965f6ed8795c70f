#pragma once

#include "platform/clock.h"
#include "platform/color_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/screen_saver.h"
#include "platform/shell.h"
#include "platform/sounds.h"

#include <QString>
#include <functional>

namespace tarabus {

struct LoginContext;

// What the main window takes from the desktop and from its installation. The
// program passes the real services; tests pass recording fakes and a fresh
// installation folder.
struct MainWindowServices {
    platform::MessageBoxes& messageBoxes;
    platform::FileDialogs& fileDialogs;
    platform::ColorDialogs& colorDialogs;
    platform::Sounds& sounds;
    platform::Clock& clock;
    platform::ScreenSaver& screenSaver;
    platform::Shell& shell;
    QString programFolder; // the installation folder, with a trailing '/'
    // Opens the login dialog over the disabled main window.
    std::function<void(const LoginContext&)> openLoginDialog;
    // Ends the program once its event loop runs (at once when it runs).
    std::function<void()> endProgram;
};

} // namespace tarabus
