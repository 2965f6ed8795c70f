/*
 * Passes the program and its arguments unchanged to the shell and returns its answer.
 */
#include "tarabus/main_window/execute_file.h"

#include "platform/shell.h"

namespace tarabus {

bool ExecuteFile(platform::Shell& shell, const QString& file, const QStringList& arguments) {
    return shell.startProgram(file, arguments);
}

} // namespace tarabus
