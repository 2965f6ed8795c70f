#pragma once

#include "mpegdll/mp3_stream.h"
#include "mpegdll/output_choice.h"
#include "mpegdll/playback.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace mpegdll {

// The state behind the library's entry points: whether it is initialised, the
// open stream, the chosen output and the running playback. One instance serves
// the whole process; each method is one entry point and answers a call in the
// wrong state with its refusal.
class DecoderLibrary {
public:
    static DecoderLibrary& instance();

    bool initialise();
    bool deinitialise();
    bool open(const char* name);
    bool stop();
    bool close();
    bool chooseOutput(std::int32_t device, const char* name);
    std::int32_t play(std::int32_t startMs, std::int32_t endMs);

private:
    DecoderLibrary() = default;

    void endPlayback();

    std::mutex m_mutex;
    bool m_initialised = false;
    OutputChoice m_output;
    std::unique_ptr<Mp3Stream> m_stream;
    std::unique_ptr<Playback> m_playback; // after the stream: it ends first
};

} // namespace mpegdll
