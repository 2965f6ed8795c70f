#pragma once

#include <chrono>
#include <string>

namespace mpegdll::testing {

// Tells when the library has closed the WAV file it writes, which it does when
// a playback has ended: the moment the file is complete. Watches one file name
// in one folder through inotify, so a test waits for the event, not a clock.
class WaveCloseWatch {
public:
    WaveCloseWatch(const std::string& folder, const std::string& fileName);
    ~WaveCloseWatch();
    WaveCloseWatch(const WaveCloseWatch&) = delete;
    WaveCloseWatch& operator=(const WaveCloseWatch&) = delete;

    // Forgets the closes seen so far; call it before starting a playback.
    void forgetEarlierCloses();

    // Waits until the file is closed after being written, at most `limit`;
    // false when the limit passes first.
    bool waitForClose(std::chrono::milliseconds limit);

private:
    bool readEvents(std::chrono::milliseconds limit);

    std::string m_fileName;
    int m_inotify;
};

} // namespace mpegdll::testing
