#pragma once

#include "platform/sounds.h"

#include <QStringList>
#include <vector>

namespace tarabus::testing {

struct PlayedSound {
    QString path;
    bool waited = false; // played with playAndWait
};

// Remembers every sound the program plays; plays nothing and never waits.
class RecordingSounds : public platform::Sounds {
public:
    void play(const QString& wavPath) override;
    void playAndWait(const QString& wavPath) override;

    // The paths in the order they were played.
    QStringList paths() const;

    std::vector<PlayedSound> played;
};

} // namespace tarabus::testing
