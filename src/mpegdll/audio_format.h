#pragma once

#include <cstdint>

namespace mpegdll {

// The PCM form of decoded audio: always 16-bit signed samples in native byte
// order, at the stream's own rate and channel count.
struct AudioFormat {
    long rate = 0;
    int channels = 0;

    // Bytes of one sample for every channel.
    std::int64_t bytesPerFrame() const { return static_cast<std::int64_t>(channels) * 2; }

    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

} // namespace mpegdll
