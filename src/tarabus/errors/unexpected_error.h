#pragma once

#include "tarabus/main_window/main_window_services.h"

#include <exception>

class QWidget;

namespace tarabus {

// What happens to an error that no handler caught: one record in the
// installation's ErrorLog.txt (lost silently when the file cannot be
// written), the warning sound, and the request to send the errors with
// Felgrin. Never raises.
void reportUnexpectedError(const std::exception& error, const MainWindowServices& services,
                           QWidget& owner);

} // namespace tarabus
