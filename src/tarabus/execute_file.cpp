/*
 * Passes the program and its arguments to the shell and returns its answer unchanged.
 */
#include "execute_file.h"

#include "shell.h"

namespace tarabus {

bool ExecuteFile(platform::Shell& shell, const QString& file, const QStringList& arguments) {
    return shell.startProgram(file, arguments);
}

} // namespace tarabus
