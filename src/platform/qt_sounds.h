#pragma once

#include "platform/sounds.h"

#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

class QSoundEffect;

namespace tarabus::platform {

// Plays the installation's wave files through one QSoundEffect, so a new sound
// always stops the one before. Without an audio output nothing is played at
// all: the effect would otherwise report "playing" forever. A damaged file is
// never handed to Qt's loader, which would hang on it (see isCompleteWave).
class QtSounds : public Sounds {
public:
    // How long playAndWait waits at most for a sound to end.
    static constexpr std::chrono::milliseconds waitBound{3000};

    // `audioOutputPresent` is asked before every sound; by default it asks the
    // system for an audio output. Tests give their own answer.
    explicit QtSounds(std::function<bool()> audioOutputPresent = &QtSounds::systemHasAudioOutput);
    ~QtSounds() override;

    void play(const QString& wavPath) override;
    void playAndWait(const QString& wavPath) override;

    // The sound given last to the effect, and whether it still plays.
    QUrl currentSource() const;
    bool isPlaying() const;

    static bool systemHasAudioOutput();

private:
    // Stops the current sound and starts `wavPath`; false when nothing started.
    bool start(const QString& wavPath);
    void waitUntilStopped();

    std::function<bool()> m_audioOutputPresent;
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace tarabus::platform
