/*
 * Turns millisecond positions into sample numbers, refusing bad ranges before any arithmetic.
 */
#include "mpegdll/play_range.h"

namespace mpegdll {

namespace {

std::int64_t sampleAt(std::int32_t milliseconds, long rate) {
    // Widened before multiplying: 60000 ms at rate 44100 passes through 2646000000, too large for
    // a signed 32-bit integer, to give sample 2646000.
    return static_cast<std::int64_t>(milliseconds) * rate / 1000;
}

} // namespace

std::optional<PlayRange> PlayRange::fromMilliseconds(std::int32_t startMs, std::int32_t endMs,
                                                     long rate) {
    if (startMs < 0 || endMs < 0 || (endMs != 0 && endMs <= startMs)) {
        return std::nullopt;
    }
    PlayRange range{sampleAt(startMs, rate), std::nullopt};
    if (endMs != 0) {
        range.end = sampleAt(endMs, rate);
    }
    return range;
}

} // namespace mpegdll
