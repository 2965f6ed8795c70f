#pragma once

#include <QString>
#include <QStringList>

namespace tarabus {

namespace platform {
class Shell;
}

// Starts the program `file` with `arguments` and returns at once; the program
// then runs on its own, unwatched, and starting it again starts another copy.
// No command interpreter takes part: each argument reaches the program whole,
// blanks, quotes and all, and no text of any length is cut. The program
// inherits the current folder of Tarabus. False when the program could not be
// started (missing, not executable).
bool ExecuteFile(platform::Shell& shell, const QString& file, const QStringList& arguments);

} // namespace tarabus
