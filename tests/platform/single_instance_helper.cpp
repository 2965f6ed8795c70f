// Starts like the program does: `single_instance_helper [FOLDER]` (without a
// folder, in the user's private runtime folder) either becomes the running copy, prints "running"
// and then "restore" for every request it receives until its standard input closes, or asks the
// running copy to restore, prints "delivered" or "undelivered" and ends with exit code 0.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc > 2) {
        return 2;
    }
    const QString folder = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    tarabus::platform::SingleInstance instance(QStringLiteral("Tarabus"), folder);
    if (!instance.tryToBecomeTheRunningCopy()) {
        say(instance.askRunningCopyToRestore() ? "delivered" : "undelivered");
        return 0;
    }
    say("running");
    QObject::connect(&instance, &tarabus::platform::SingleInstance::restoreRequested,
                     [] { say("restore"); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}
