/*
 * Reads a PCM WAV file into its format and raw sample bytes, strictly enough that a file cut short
 * or with unfinished size fields gives nothing. readWaveFile checks the RIFF header, then walks
 * the chunks with chunkAt; sampleCount and slice work in whole frames, one sample for each
 * channel.
 */
#include "wave_file.h"

#include "temp_folder.h"

#include <algorithm>

namespace mpegdll::testing {

namespace {

constexpr std::uint16_t kPcmFormat = 1;

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    // Starts at the highest byte: 44 AC 00 00 becomes 0xAC44, which is 44100.
    for (std::size_t i = width; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Chunk {
    std::string id;
    std::size_t start;
    std::size_t size;
};

// The chunk at `at` of a RIFF file, or nothing when it runs past the file.
std::optional<Chunk> chunkAt(const std::string& bytes, std::size_t at) {
    if (at + 8 > bytes.size()) {
        return std::nullopt;
    }
    const Chunk chunk{bytes.substr(at, 4), at + 8, littleEndian(bytes, at + 4, 4)};
    if (chunk.start + chunk.size > bytes.size()) {
        return std::nullopt;
    }
    return chunk;
}

} // namespace

std::int64_t WaveFile::sampleCount() const {
    // 16-bit stereo gives 2 * 2 = 4 bytes; a default WaveFile gives 0, which must not reach the
    // division.
    const std::int64_t frameBytes = static_cast<std::int64_t>(channels) * (bitsPerSample / 8);
    return frameBytes == 0 ? 0 : static_cast<std::int64_t>(samples.size()) / frameBytes;
}

WaveFile WaveFile::slice(std::int64_t first, std::int64_t end) const {
    const std::int64_t frameBytes = static_cast<std::int64_t>(channels) * (bitsPerSample / 8);
    const std::int64_t total = sampleCount();
    first = std::clamp<std::int64_t>(first, 0, total);
    // Clamping against the new `first` keeps the length from going negative: with 100 samples,
    // slice(120, 50) becomes 100 to 100, an empty part.
    end = std::clamp<std::int64_t>(end, first, total);
    WaveFile part = *this;
    part.samples = samples.substr(first * frameBytes, (end - first) * frameBytes);
    return part;
}

std::optional<WaveFile> readWaveFile(const std::string& path) {
    const std::string bytes = tarabus::testing::readFile(path);
    // The RIFF size leaves out the first 8 bytes of the file, so a 1044-byte file must state 1036.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        littleEndian(bytes, 4, 4) != bytes.size() - 8) {
        return std::nullopt;
    }
    std::optional<WaveFile> wave;
    bool hasData = false;
    for (std::size_t at = 12; at < bytes.size();) {
        const std::optional<Chunk> chunk = chunkAt(bytes, at);
        if (!chunk) {
            return std::nullopt;
        }
        if (chunk->id == "fmt " && chunk->size >= 16 &&
            littleEndian(bytes, chunk->start, 2) == kPcmFormat) {
            wave = WaveFile{static_cast<std::uint16_t>(littleEndian(bytes, chunk->start + 2, 2)),
                            littleEndian(bytes, chunk->start + 4, 4),
                            static_cast<std::uint16_t>(littleEndian(bytes, chunk->start + 14, 2)),
                            {}};
        } else if (chunk->id == "data" && wave) {
            wave->samples = bytes.substr(chunk->start, chunk->size);
            hasData = true;
        }
        // Chunks are padded to even length and the size leaves the pad byte out: 5 bytes starting
        // at 20 put the next chunk at 26.
        at = chunk->start + chunk->size + chunk->size % 2;
    }
    // A data chunk counts only after a PCM format chunk, so `hasData` implies a format.
    return hasData ? wave : std::nullopt;
}

void PrintTo(const WaveFile& wave, std::ostream* out) {
    *out << wave.rate << " Hz, " << wave.channels << " channels, " << wave.bitsPerSample
         << " bits, " << wave.sampleCount() << " samples";
}

} // namespace mpegdll::testing
