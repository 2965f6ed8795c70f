// Arbitrary bytes as the music file the player opens. The decoder library's
// stream reader either refuses the file or reports a format the output can
// take, decodes it frame by frame within its block size, and seeks without
// failing wherever the input asks.
#include "mpegdll/mp3_stream.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// More frames than an input of 4 KB can hold.
constexpr int wholeStream = 4096;

const std::string& musicPath() {
    static const std::string path = tarabus::fuzzing::scratchFolder() + "/hudba.mp3";
    return path;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Decodes to the end of the stream, or up to `frames` frames; each stays
// within the block size.
void decodeFrames(mpegdll::Mp3Stream& stream, int frames) {
    std::vector<unsigned char> buffer(stream.blockSize());
    for (int i = 0; i < frames; ++i) {
        const auto decoded = stream.decodeNext(buffer);
        check(decoded.size() <= buffer.size());
        if (decoded.empty()) {
            return;
        }
    }
}

} // namespace

// Input: four bytes of the sample to seek to after the first frames, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t seekTo = 0;
    const std::size_t seekSize = size < sizeof seekTo ? size : sizeof seekTo;
    if (seekSize > 0) {
        std::memcpy(&seekTo, data, seekSize);
    }
    tarabus::fuzzing::writeFile(
        musicPath(),
        std::string_view(reinterpret_cast<const char*>(data) + seekSize, size - seekSize));
    const auto stream = mpegdll::Mp3Stream::open(musicPath());
    if (!stream) {
        return 0;
    }
    const auto& format = stream->format();
    check(format.channels == 1 || format.channels == 2);
    check(format.rate > 0);
    decodeFrames(*stream, 2);
    if (stream->seek(seekTo)) {
        decodeFrames(*stream, wholeStream);
    }
    return 0;
}
