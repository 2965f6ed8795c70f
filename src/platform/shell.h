#pragma once

#include <QString>
#include <QStringList>

namespace tarabus::platform {

// Starting other programs and opening documents and links. A program is
// started directly, never through a command interpreter, and each argument
// reaches it whole.
class Shell {
public:
    virtual ~Shell() = default;
    // False when the program could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file, web page or mail address with the desktop's default
    // program; false when none could be started.
    virtual bool openUrl(const QString& url) = 0;
};

} // namespace tarabus::platform
