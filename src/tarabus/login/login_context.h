#pragma once

#include "tarabus/windows/secondary_windows.h"

#include <functional>
#include <string>

namespace tarabus {

// What the login dialog is handed: the secondary window's context, and the
// start of the chosen user's session in the main window, which gives 0, or
// the file error code of a user's folder that cannot be made (no session has
// started then).
struct LoginContext {
    SecondaryWindowContext window;
    std::function<int(const std::string& cp1250User)> logIn;
};

} // namespace tarabus
