#pragma once

#include "tarabus/windows/secondary_windows.h"

#include <functional>
#include <string>

namespace tarabus {

// What the login dialog is handed: the secondary window's context, and the
// start of the chosen user's session in the main window.
struct LoginContext {
    SecondaryWindowContext window;
    std::function<void(const std::string& cp1250User)> logIn;
};

} // namespace tarabus
