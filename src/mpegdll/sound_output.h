#pragma once

#include "mpegdll/audio_format.h"
#include "mpegdll/output_choice.h"

#include <memory>
#include <span>

struct out123_struct;

namespace mpegdll {

// A started audio output: a sound server connection or a WAV file being written.
// Destroying it closes the output; a WAV file is then complete.
class SoundOutput {
public:
    // The output chosen, started for `format`, or null when it cannot be opened
    // (no sound server, a WAV path that cannot be written).
    static std::unique_ptr<SoundOutput> start(const OutputChoice& choice,
                                              const AudioFormat& format);

    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Hands the samples over, waiting while a sound device is busy. False when
    // the output failed.
    bool write(std::span<unsigned char> samples);

    // Waits until a sound device has played what it holds.
    void drain();

    // Throws away what a sound device still holds, so that closing is quick.
    void discardPending();

private:
    explicit SoundOutput(out123_struct* output);

    out123_struct* m_output;
};

} // namespace mpegdll
