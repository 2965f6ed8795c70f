#include "mpegdll/sound_output.h"

#include <out123.h>

namespace mpegdll {

namespace {

// The sound servers of a Linux desktop: PulseAudio or PipeWire's PulseAudio
// service, else ALSA's default device. out123's own list of defaults goes on to
// outputs that play into nowhere, which would make a machine without sound seem
// to play (and one of them spins without end when it has no device).
constexpr const char* kSoundServerDrivers = "pulse,alsa";

// out123's writer of RIFF WAVE files.
constexpr const char* kWaveFileDriver = "wav";

bool openDriver(out123_handle* output, const OutputChoice& choice) {
    if (choice.kind == OutputChoice::Kind::WaveFile) {
        return out123_open(output, kWaveFileDriver, choice.wavePath.c_str()) == OUT123_OK;
    }
    return out123_open(output, kSoundServerDrivers, nullptr) == OUT123_OK;
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::start(const OutputChoice& choice,
                                                const AudioFormat& format) {
    out123_handle* output = out123_new();
    if (output == nullptr) {
        return nullptr;
    }
    std::unique_ptr<SoundOutput> started(new SoundOutput(output));
    out123_param_int(output, OUT123_ADD_FLAGS, OUT123_QUIET);
    if (!openDriver(output, choice) ||
        out123_start(output, format.rate, format.channels, MPG123_ENC_SIGNED_16) != OUT123_OK) {
        return nullptr;
    }
    return started;
}

SoundOutput::SoundOutput(out123_handle* output) : m_output(output) {}

// out123 leaves a drained output paused with its device already closed, and
// deleting a paused output first resumes it, which opens the device once more:
// a recording device (ALSA's file output) would start its file anew, empty.
// Stopping first closes the device exactly once; deleting then closes the
// driver, and for a WAV file fills in the header's sizes.
SoundOutput::~SoundOutput() {
    out123_stop(m_output);
    out123_del(m_output);
}

bool SoundOutput::write(std::span<unsigned char> samples) {
    return out123_play(m_output, samples.data(), samples.size()) == samples.size();
}

void SoundOutput::drain() {
    out123_drain(m_output);
}

void SoundOutput::discardPending() {
    out123_drop(m_output);
}

} // namespace mpegdll
