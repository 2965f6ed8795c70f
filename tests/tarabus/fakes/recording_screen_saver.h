#pragma once

#include "platform/screen_saver.h"

#include <QStringList>

namespace tarabus::testing {

// Remembers the program's requests to the screen saver in order: "off" for
// switchOff, "on" for switchOn. Asks no desktop.
class RecordingScreenSaver : public platform::ScreenSaver {
public:
    void switchOff() override;
    void switchOn() override;

    QStringList calls;
};

} // namespace tarabus::testing
