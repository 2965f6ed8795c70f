#include "mpegdll/playback.h"

#include <algorithm>
#include <vector>

namespace mpegdll {

Playback::Playback(Mp3Stream& stream, std::unique_ptr<SoundOutput> output, PlayRange range)
    : m_stream(stream), m_output(std::move(output)), m_range(range),
      m_thread([this](std::stop_token stopToken) { run(stopToken); }) {}

Playback::~Playback() {
    m_thread.request_stop();
    m_thread.join();
}

// Nothing that happens here may end the host: whatever goes wrong ends the
// playback quietly, as damaged audio does. The playback counts as ended once
// the last sound is out, before the output closes, so that a host seeing the
// WAV file closed may play again at once.
void Playback::run(std::stop_token stopToken) {
    try {
        playRange(stopToken);
        if (stopToken.stop_requested()) {
            m_output->discardPending();
        } else {
            m_output->drain();
        }
    } catch (...) {
    }
    m_playing = false;
    m_output.reset();
}

void Playback::playRange(const std::stop_token& stopToken) {
    if (!m_stream.seek(m_range.first)) {
        return;
    }
    const std::int64_t bytesPerFrame = m_stream.format().bytesPerFrame();
    std::optional<std::int64_t> bytesLeft;
    if (m_range.end) {
        bytesLeft = std::max<std::int64_t>(*m_range.end - m_range.first, 0) * bytesPerFrame;
    }
    std::vector<unsigned char> buffer(m_stream.blockSize());
    while (!stopToken.stop_requested() && bytesLeft.value_or(1) > 0) {
        std::span<unsigned char> samples = m_stream.decodeNext(buffer);
        if (samples.empty()) {
            return;
        }
        if (bytesLeft) {
            samples = samples.first(std::min<std::size_t>(samples.size(), *bytesLeft));
            *bytesLeft -= static_cast<std::int64_t>(samples.size());
        }
        if (!m_output->write(samples)) {
            return;
        }
    }
}

} // namespace mpegdll
