/*
 * Walks the chunks of a RIFF file held in memory and decides at the first "data" chunk. The frame
 * size found in "fmt " is carried forward to that decision, so samples that come before any "fmt "
 * are refused. littleEndian checks no bounds itself; its callers make sure that the bytes are
 * there.
 */
#include "platform/wave_file_check.h"

#include <cstdint>

namespace tarabus::platform {

namespace {

constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::uint32_t shortestFormatChunk = 16;
constexpr std::size_t channelsOffset = 2;
constexpr std::size_t blockAlignmentOffset = 12;
constexpr std::size_t bitsPerSampleOffset = 14;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// The bytes of one sample frame; 0 when the format's fields disagree on it.
std::uint32_t frameSize(std::string_view format) {
    const std::uint32_t channels = littleEndian(format, channelsOffset, 2);
    const std::uint32_t bits = littleEndian(format, bitsPerSampleOffset, 2);
    // Bits round up to whole bytes: 2 channels of 12 bits give 2 * 2 = 4.
    const std::uint32_t frame = channels * ((bits + 7) / 8);
    return littleEndian(format, blockAlignmentOffset, 2) == frame ? frame : 0;
}

} // namespace

bool isCompleteWave(std::string_view file) {
    if (file.size() < riffHeaderSize || file.substr(0, 4) != "RIFF" ||
        file.substr(8, 4) != "WAVE") {
        return false;
    }
    std::uint32_t frame = 0; // bytes of one sample frame, from "fmt "
    std::size_t at = riffHeaderSize;
    // A step never exceeds the bytes left, so `at` stays within the file and this unsigned
    // subtraction cannot wrap.
    while (file.size() - at >= chunkHeaderSize) {
        const std::string_view id = file.substr(at, 4);
        const std::uint32_t size = littleEndian(file, at + 4, 4);
        const std::size_t left = file.size() - at - chunkHeaderSize;
        if (id == "data") {
            // Testing frame first keeps the remainder from dividing by zero. With a frame of 4, a
            // size of 10 is refused.
            return frame > 0 && size > 0 && size % frame == 0 && size <= left;
        }
        if (size % 2 != 0 || size > left) {
            return false;
        }
        if (id == "fmt ") {
            if (size < shortestFormatChunk) {
                return false;
            }
            frame = frameSize(file.substr(at + chunkHeaderSize, size));
        }
        at += chunkHeaderSize + size;
    }
    return false;
}

} // namespace tarabus::platform
