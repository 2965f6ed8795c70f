#pragma once

#include "platform/dynamic_library.h"
#include "platform/sounds.h"

#include <memory>
#include <string>

namespace tarabus::platform {

// The program's sounds, played through the sound module (the Qt Multimedia
// part, a library of its own beside the program) that is loaded for the first
// sound: the program starts, and shows its login dialog, without the sound
// system and its libraries. Without the module every sound is silent.
class LazySounds : public Sounds {
public:
    // The module's file name, in the program's folder.
    static constexpr const char* moduleFileName = "libtarabus_sounds.so";

    explicit LazySounds(std::string modulePath);
    ~LazySounds() override;

    void play(const QString& wavPath) override;
    void playAndWait(const QString& wavPath) override;

    bool isLoaded() const { return m_sounds != nullptr; }

private:
    // The module's sounds, loaded on the first call; nullptr without it.
    Sounds* sounds();

    std::string m_modulePath;
    bool m_tried = false;
    std::unique_ptr<Sounds> m_sounds;
};

} // namespace tarabus::platform
