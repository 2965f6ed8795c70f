#pragma once

#include "mpegdll/audio_format.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace mpegdll {

// One open MP3 file and its decoder.
class Mp3Stream {
public:
    // The opened stream, or null when `path` is not a readable regular file or
    // holds no MPEG audio frame the decoder accepts.
    static std::unique_ptr<Mp3Stream> open(const std::string& path);

    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    const AudioFormat& format() const { return m_format; }

    // Positions the decoder at sample `sample` (one sample of every channel),
    // exactly. False when the stream holds no such sample.
    bool seek(std::int64_t sample);

    // Decodes the next frame into `buffer`, which holds at least
    // blockSize() bytes, and returns the decoded part. Empty at the end of the
    // stream, at damage the decoder cannot get past, and where the format
    // changes midway, since one output cannot take two formats.
    std::span<unsigned char> decodeNext(std::span<unsigned char> buffer);

    // The most bytes one call of decodeNext produces.
    std::size_t blockSize() const;

private:
    Mp3Stream(int fileDescriptor, mpg123_handle_struct* decoder);

    std::optional<AudioFormat> decodedFormat();

    int m_fileDescriptor;
    mpg123_handle_struct* m_decoder;
    AudioFormat m_format;
};

} // namespace mpegdll
