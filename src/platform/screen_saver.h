#pragma once

namespace tarabus::platform {

// The desktop's screen saver. While switched off it does not start; switching
// it on again lets it start as before. Without a desktop session to ask,
// nothing happens. Neither call blocks the program for more than a moment.
class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    virtual void switchOff() = 0;
    virtual void switchOn() = 0;
};

} // namespace tarabus::platform
