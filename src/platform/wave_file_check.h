#pragma once

#include <string_view>

namespace tarabus::platform {

// Whether a wave file's bytes are complete enough for Qt's sound loader. The
// loader waits for ever for bytes that a damaged file promises but lacks: an
// empty or cut-off file, an odd-sized chunk before the samples (it skips the
// chunk without its pad byte), samples that end inside a frame. While it
// waits, the next sound blocks the program. Such a file must never reach it.
//
// Accepted: "RIFF" .. "WAVE", a "fmt " chunk of at least 16 bytes whose frame
// size agrees with its channels and sample bits, then a non-empty "data"
// chunk of whole sample frames lying wholly inside the file,
// every chunk before it of even size. The sample format itself is left to the
// loader, which refuses an unknown one at once.
bool isCompleteWave(std::string_view file);

} // namespace tarabus::platform
