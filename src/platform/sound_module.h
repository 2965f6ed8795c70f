#pragma once

#include "platform/sounds.h"

// The entry point of the sound module: it makes the sounds object that plays
// the installation's wave files through Qt Multimedia. The caller owns it.
namespace tarabus::platform::sound_module {

using CreateSounds = Sounds* (*)();
inline constexpr const char* createSoundsName = "tarabus_create_sounds";

} // namespace tarabus::platform::sound_module
