/*
 * Maps a device number to an output kind, copying the path so that the caller's string need not
 * outlive the call.
 */
#include "mpegdll/output_choice.h"

#include "mpegdll/mpegdll.h"

namespace mpegdll {

std::optional<OutputChoice> OutputChoice::fromDevice(std::int32_t device, const char* name) {
    switch (device) {
    case MPEGDLL_DEVICE_DEFAULT:
        return OutputChoice{};
    case MPEGDLL_DEVICE_WAVE_FILE:
        if (name == nullptr || *name == '\0') {
            return std::nullopt;
        }
        return OutputChoice{Kind::WaveFile, name};
    default:
        return std::nullopt;
    }
}

} // namespace mpegdll
