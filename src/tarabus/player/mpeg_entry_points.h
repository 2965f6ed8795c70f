#pragma once

#include <cstdint>

// The entry points of the decoder library mpegdll.dll as the player calls them:
// C functions; texts are zero-terminated and in the file system's encoding;
// the 8-bit results are Booleans, true when non-zero.
namespace tarabus::mpeg_entry_points {

using Init = std::int32_t (*)();
using Deinit = std::int32_t (*)();
using Open = std::uint8_t (*)(const char* name);
using Stop = std::uint8_t (*)();
using Close = std::uint8_t (*)();
using SetPriority = std::uint8_t (*)(std::int32_t priority);
using SetOutputDevice = std::uint8_t (*)(std::int32_t device, const char* name);
using Play = std::int32_t (*)(std::int32_t start, std::int32_t end, std::uint16_t* data);

} // namespace tarabus::mpeg_entry_points
