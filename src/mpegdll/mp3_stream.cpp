#include "mpegdll/mp3_stream.h"

#include "core/file_opening.h"

#include <mpg123.h>
#include <unistd.h>

namespace mpegdll {

namespace {

// A decoder that stays silent on standard error (the host owns it) and gives
// 16-bit samples at every rate the decoder knows, mono or stereo as coded.
mpg123_handle* newDecoder() {
    mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
    if (decoder == nullptr) {
        return nullptr;
    }
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    return decoder;
}

} // namespace

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::string& path) {
    // Only a regular file: a named pipe or a device would block the caller or
    // stream without end.
    const int fd = tarabus::openForReading(path).fd;
    if (fd < 0) {
        return nullptr;
    }
    mpg123_handle* decoder = newDecoder();
    if (decoder == nullptr) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream(fd, decoder));
    if (mpg123_open_fd(decoder, fd) != MPG123_OK) {
        return nullptr;
    }
    const std::optional<AudioFormat> format = stream->decodedFormat();
    if (!format) {
        return nullptr;
    }
    stream->m_format = *format;
    return stream;
}

Mp3Stream::Mp3Stream(int fileDescriptor, mpg123_handle* decoder)
    : m_fileDescriptor(fileDescriptor), m_decoder(decoder) {}

Mp3Stream::~Mp3Stream() {
    mpg123_close(m_decoder);
    mpg123_delete(m_decoder);
    ::close(m_fileDescriptor);
}

// The output format the decoder has settled on. Asking for it the first time
// reads up to the first frame the decoder accepts, which proves that the file
// holds MPEG audio at all.
std::optional<AudioFormat> Mp3Stream::decodedFormat() {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(m_decoder, &rate, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_SIGNED_16) {
        return std::nullopt;
    }
    return AudioFormat{rate, channels};
}

bool Mp3Stream::seek(std::int64_t sample) {
    return mpg123_seek(m_decoder, static_cast<off_t>(sample), SEEK_SET) >= 0;
}

std::span<unsigned char> Mp3Stream::decodeNext(std::span<unsigned char> buffer) {
    for (;;) {
        std::size_t decoded = 0;
        const int result = mpg123_read(m_decoder, buffer.data(), buffer.size(), &decoded);
        if (result == MPG123_NEW_FORMAT && decodedFormat() == m_format) {
            continue;
        }
        if (result != MPG123_OK && result != MPG123_DONE) {
            return {};
        }
        return buffer.first(decoded);
    }
}

std::size_t Mp3Stream::blockSize() const {
    return mpg123_outblock(m_decoder);
}

} // namespace mpegdll
