#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace mpegdll::testing {

// The format and the sample bytes of a PCM WAV file.
struct WaveFile {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bitsPerSample = 0;
    std::string samples; // the data chunk as it is

    // Samples of every channel, as a player counts them.
    std::int64_t sampleCount() const;

    // The samples `first` up to, not including, `end`, as a file of their own.
    WaveFile slice(std::int64_t first, std::int64_t end) const;

    friend bool operator==(const WaveFile&, const WaveFile&) = default;
};

// The WAV file at `path`, or nothing when it is missing, not plain PCM, or not
// complete (its RIFF and data sizes disagree with its length).
std::optional<WaveFile> readWaveFile(const std::string& path);

// Names the format and the sample count only: a difference in the samples
// themselves is reported as such by the comparison.
void PrintTo(const WaveFile& wave, std::ostream* out);

} // namespace mpegdll::testing
