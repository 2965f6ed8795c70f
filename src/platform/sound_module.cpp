/*
 * Exports the sounds factory unmangled, so its name matches createSoundsName.
 */
#include "platform/sound_module.h"

#include "platform/qt_sounds.h"

extern "C" __attribute__((visibility("default"))) tarabus::platform::Sounds*
tarabus_create_sounds() {
    return new tarabus::platform::QtSounds();
}
