#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mpegdll {

// Where the next playback goes: the desktop's sound server, or a WAV file.
struct OutputChoice {
    enum class Kind { SoundServer, WaveFile };

    Kind kind = Kind::SoundServer;
    std::string wavePath;

    // The choice a device number and name of SetOutputDevice make; nothing for
    // an unknown device or a WAV file without a name.
    static std::optional<OutputChoice> fromDevice(std::int32_t device, const char* name);
};

} // namespace mpegdll
