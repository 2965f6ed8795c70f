#pragma once

#include <cstdint>
#include <optional>

namespace mpegdll {

// The samples a playback covers, from `first` up to, not including, `end`.
struct PlayRange {
    std::int64_t first = 0;
    std::optional<std::int64_t> end; // nothing: to the end of the stream

    // The range of `startMs` to `endMs` milliseconds at `rate` samples a second,
    // each position rounded down to a whole sample; an `endMs` of 0 runs to the
    // end of the stream. Nothing for a negative position or an end that is not
    // after the start.
    static std::optional<PlayRange> fromMilliseconds(std::int32_t startMs, std::int32_t endMs,
                                                     long rate);
};

} // namespace mpegdll
