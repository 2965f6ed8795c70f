/*
 * Implements the Shell interface with Qt's own process and desktop services.
 */
#pragma once

#include "platform/shell.h"

namespace tarabus::platform {

class QtShell : public Shell {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;
};

} // namespace tarabus::platform
