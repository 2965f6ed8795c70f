/*
 * Each request is recorded before `succeeds` is returned, so a test of a failing start still sees
 * what was asked.
 */
#include "tests/tarabus/fakes/recording_shell.h"

namespace tarabus::testing {

bool RecordingShell::startProgram(const QString& program, const QStringList& arguments) {
    starts.push_back(Start{program, arguments});
    return succeeds;
}

bool RecordingShell::openUrl(const QString& url) {
    openedUrls << url;
    return succeeds;
}

} // namespace tarabus::testing
