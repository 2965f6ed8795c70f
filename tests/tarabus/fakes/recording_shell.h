#pragma once

#include "platform/shell.h"

#include <vector>

namespace tarabus::testing {

// Remembers every program start and every opened link; answers with
// `succeeds` and starts nothing.
class RecordingShell : public platform::Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;

    bool succeeds = true;
    std::vector<Start> starts;
    QStringList openedUrls;
};

} // namespace tarabus::testing
