/*
 * Both ways of playing append to one list and differ only in the `waited` flag, which paths()
 * drops when it copies out the paths.
 */
#include "tests/tarabus/fakes/recording_sounds.h"

namespace tarabus::testing {

void RecordingSounds::play(const QString& wavPath) {
    played.push_back({wavPath, false});
}

void RecordingSounds::playAndWait(const QString& wavPath) {
    played.push_back({wavPath, true});
}

QStringList RecordingSounds::paths() const {
    QStringList result;
    for (const PlayedSound& sound : played) {
        result.append(sound.path);
    }
    return result;
}

} // namespace tarabus::testing
