/*
 * Keeps the library's state and lets a call through only where that state allows it. Each public
 * method except instance() holds the one mutex for its whole length, so endPlayback, which takes
 * no lock itself, relies on its caller holding it. A playback reads the stream by reference on its
 * own thread, so the stream is dropped only after the playback has ended.
 */
#include "mpegdll/decoder_library.h"

#include "mpegdll/mpegdll.h"

namespace mpegdll {

DecoderLibrary& DecoderLibrary::instance() {
    // Destroyed when the host unloads the library, which stops a playback the
    // host left running before the library's code goes away.
    static DecoderLibrary library;
    return library;
}

bool DecoderLibrary::initialise() {
    const std::lock_guard lock(m_mutex);
    m_initialised = true;
    return true;
}

bool DecoderLibrary::deinitialise() {
    const std::lock_guard lock(m_mutex);
    endPlayback();
    m_stream.reset();
    m_initialised = false;
    return true;
}

bool DecoderLibrary::open(const char* name) {
    const std::lock_guard lock(m_mutex);
    if (!m_initialised || m_stream || name == nullptr) {
        return false;
    }
    m_stream = Mp3Stream::open(name);
    return m_stream != nullptr;
}

bool DecoderLibrary::stop() {
    const std::lock_guard lock(m_mutex);
    endPlayback();
    return m_stream != nullptr;
}

bool DecoderLibrary::close() {
    const std::lock_guard lock(m_mutex);
    endPlayback();
    if (!m_stream) {
        return false;
    }
    m_stream.reset();
    return true;
}

bool DecoderLibrary::chooseOutput(std::int32_t device, const char* name) {
    const std::lock_guard lock(m_mutex);
    const std::optional<OutputChoice> choice = OutputChoice::fromDevice(device, name);
    if (!choice) {
        return false;
    }
    // Read only by the next play; a running playback keeps the output it started with.
    m_output = *choice;
    return true;
}

std::int32_t DecoderLibrary::play(std::int32_t startMs, std::int32_t endMs) {
    const std::lock_guard lock(m_mutex);
    if (!m_stream) {
        return MPEGDLL_PLAY_NO_STREAM;
    }
    // A playback that ended by itself still leaves its object here, so the pointer alone does not
    // mean that music is playing.
    if (m_playback && m_playback->isPlaying()) {
        return MPEGDLL_PLAY_ALREADY_PLAYING;
    }
    endPlayback(); // waits for the ended playback to close its output
    // Checked before the output starts, so a bad range opens no WAV file.
    const std::optional<PlayRange> range =
        PlayRange::fromMilliseconds(startMs, endMs, m_stream->format().rate);
    if (!range) {
        return MPEGDLL_PLAY_BAD_RANGE;
    }
    std::unique_ptr<SoundOutput> output = SoundOutput::start(m_output, m_stream->format());
    if (!output) {
        return MPEGDLL_PLAY_NO_OUTPUT;
    }
    m_playback = std::make_unique<Playback>(*m_stream, std::move(output), *range);
    return MPEGDLL_PLAY_STARTED;
}

// Blocks until the playback's thread is joined. That thread never takes m_mutex, so waiting under
// the lock cannot deadlock.
void DecoderLibrary::endPlayback() {
    m_playback.reset();
}

} // namespace mpegdll
