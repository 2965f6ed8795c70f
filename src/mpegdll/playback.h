#pragma once

#include "mpegdll/mp3_stream.h"
#include "mpegdll/play_range.h"
#include "mpegdll/sound_output.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>

namespace mpegdll {

// The background playing of one range of a stream into one output, on a
// thread of its own. The stream must outlive the playback; the output is the
// playback's and is closed when the playback ends.
class Playback {
public:
    Playback(Mp3Stream& stream, std::unique_ptr<SoundOutput> output, PlayRange range);

    // Ends the playback within one decoded frame, drops what a sound device
    // still holds and waits until the output is closed.
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // True until the playback has ended by itself: the last sound is out.
    bool isPlaying() const { return m_playing; }

private:
    void run(std::stop_token stopToken);
    void playRange(const std::stop_token& stopToken);

    Mp3Stream& m_stream;
    std::unique_ptr<SoundOutput> m_output;
    const PlayRange m_range;
    std::atomic<bool> m_playing{true};
    std::jthread m_thread; // last: it starts once everything else is ready
};

} // namespace mpegdll
