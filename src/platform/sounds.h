#pragma once

#include <QString>

namespace tarabus::platform {

// Short wave sounds of the installation, played by file path. A missing or
// unplayable file, or a machine without sound, is silent and never reported.
class Sounds {
public:
    virtual ~Sounds() = default;
    // Returns at once; a sound of the program that is still playing stops.
    virtual void play(const QString& wavPath) = 0;
    // Returns when the sound has ended (bounded, so a broken output never hangs).
    virtual void playAndWait(const QString& wavPath) = 0;
};

} // namespace tarabus::platform
