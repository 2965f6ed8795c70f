/*
 * Both requests append to one list, so their relative order can be compared directly.
 */
#include "tests/tarabus/fakes/recording_screen_saver.h"

namespace tarabus::testing {

void RecordingScreenSaver::switchOff() {
    calls.append(QStringLiteral("off"));
}

void RecordingScreenSaver::switchOn() {
    calls.append(QStringLiteral("on"));
}

} // namespace tarabus::testing
