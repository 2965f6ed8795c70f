// The default output on a recording sound device: ALSA's file output, which
// writes what it is played into a WAV file and starts that file anew each time
// the device is opened. A playback opens the device once and leaves it closed,
// so the file holds all that was played, whether the playback ended by itself
// or was stopped.

#include "mpeg_library_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace mpegdll::testing {
namespace {

// A stop waits for one decoded frame and the closing of the output.
constexpr std::chrono::seconds kStopLimit{2};

// Sets an environment variable for the life of the object, then restores it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// No sound server, and ALSA configured with nothing but a default device that
// records into recorded.wav; the sound itself goes nowhere.
class RecordingDevice : public MpegLibraryTest {
protected:
    RecordingDevice()
        : m_noSoundServer("PULSE_SERVER", "unix:/nonexistent/pulse/native"),
          m_alsaConfig("ALSA_CONFIG_PATH", m_folder.file("asound.conf")),
          m_recordingClosed(m_folder.path(), "recorded.wav") {}

    void SetUp() override {
        MpegLibraryTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        keepAlsaLoaded();
        std::ofstream(m_folder.file("asound.conf")) << "pcm.!default {\n"
                                                       "  type file\n"
                                                       "  slave.pcm { type null }\n"
                                                       "  file \""
                                                    << recordingPath()
                                                    << "\"\n"
                                                       "  format \"wav\"\n"
                                                       "}\n";
    }

    std::string recordingPath() const { return m_folder.file("recorded.wav"); }

    void startOnTheDefaultOutput(const std::string& mp3) {
        ASSERT_NE(m_library.init(), 0);
        ASSERT_NE(m_library.open(mp3.c_str()), 0);
        ASSERT_NE(m_library.setOutputDevice(MPEGDLL_DEVICE_DEFAULT, ""), 0);
        std::uint16_t playData = 0;
        ASSERT_EQ(m_library.play(0, 0, &playData), MPEGDLL_PLAY_STARTED);
    }

    // After the recording was closed once and the playback is over: it was
    // never opened again, and is a complete WAV file.
    std::optional<WaveFile> recordingClosedOnce() {
        EXPECT_FALSE(m_recordingClosed.waitForClose(std::chrono::milliseconds(0)))
            << "the device was opened again after the playback";
        return readWaveFile(recordingPath());
    }

    ScopedVariable m_noSoundServer;
    ScopedVariable m_alsaConfig;
    WaveCloseWatch m_recordingClosed;
};

TEST_F(RecordingDevice, APlaybackThatEndsByItselfLeavesTheWholeSound) {
    const std::optional<WaveFile> reference = readWaveFile(files().toneReference);
    ASSERT_TRUE(reference);
    startOnTheDefaultOutput(files().tone);

    ASSERT_TRUE(m_recordingClosed.waitForClose(kEndLimit));
    EXPECT_NE(m_library.stop(), 0); // the ended playback is gone when Stop returns

    const std::optional<WaveFile> recorded = recordingClosedOnce();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(*recorded, *reference);
}

TEST_F(RecordingDevice, AStoppedPlaybackLeavesWhatWasPlayed) {
    startOnTheDefaultOutput(files().longTone);
    const auto deadline = std::chrono::steady_clock::now() + kEndLimit;
    while (std::filesystem::file_size(recordingPath()) < 1 << 16 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    EXPECT_NE(m_library.stop(), 0);

    ASSERT_TRUE(m_recordingClosed.waitForClose(kStopLimit));
    const std::optional<WaveFile> recorded = recordingClosedOnce();
    ASSERT_TRUE(recorded);
    EXPECT_GT(recorded->sampleCount(), 0);
}

} // namespace
} // namespace mpegdll::testing
