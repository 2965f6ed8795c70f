// Ending a playback that is still going: Stop, Close, deinit and unloading the
// library each end it at once and leave a complete WAV file behind.

#include "mp3_maker.h"
#include "mpeg_library_test.h"

#include <memory>

namespace mpegdll::testing {
namespace {

// The 25-minute tone at 44100 Hz holds at least this many samples; a stopped
// playback has written far fewer.
constexpr std::int64_t kLongToneSamples = 1000LL * 66150;

// Generous: a stop waits for one decoded frame and the closing of the output.
constexpr std::chrono::seconds kStopLimit{2};

struct EndingCall {
    const char* name;
    std::int32_t (*call)(MpegLibrary& library);
    bool streamStaysOpen;
};

void PrintTo(const EndingCall& ending, std::ostream* out) {
    *out << ending.name;
}

const EndingCall kEndingCalls[] = {
    {"Stop", [](MpegLibrary& library) -> std::int32_t { return library.stop(); }, true},
    {"Close", [](MpegLibrary& library) -> std::int32_t { return library.close(); }, false},
    {"Deinit", [](MpegLibrary& library) { return library.deinit(); }, false},
};

class EndingAPlayback : public MpegLibraryTest, public ::testing::WithParamInterface<EndingCall> {};

TEST_P(EndingAPlayback, EndsAtOnceWithACompleteWaveFile) {
    openForWaveFile(files().longTone);
    std::uint16_t playData = 0;
    ASSERT_EQ(m_library.play(0, 0, &playData), MPEGDLL_PLAY_STARTED);

    const auto before = std::chrono::steady_clock::now();
    EXPECT_NE(GetParam().call(m_library), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, kStopLimit);

    EXPECT_TRUE(m_waveClosed.waitForClose(std::chrono::milliseconds(0)));
    const std::optional<WaveFile> played = readWaveFile(wavePath());
    ASSERT_TRUE(played);
    EXPECT_LT(played->sampleCount(), kLongToneSamples);
    EXPECT_EQ(m_library.stop() != 0, GetParam().streamStaysOpen);
}

INSTANTIATE_TEST_SUITE_P(Calls, EndingAPlayback, ::testing::ValuesIn(kEndingCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// A host that unloads the library without deinit must not leave a thread
// running in code that is gone; the next load starts afresh.
TEST(MpegLibraryUnload, UnloadingWhilePlayingStopsThePlayback) {
    const std::string missing = Mp3Maker::missingToolsMessage();
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    const tarabus::testing::TempFolder folder;
    const std::string wavePath = folder.file("out.wav");
    WaveCloseWatch waveClosed(folder.path(), "out.wav");
    auto library = std::make_unique<MpegLibrary>(MPEGDLL_PATH);
    ASSERT_NE(library->init(), 0);
    ASSERT_NE(library->open(FixtureFiles::shared().longTone.c_str()), 0);
    ASSERT_NE(library->setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, wavePath.c_str()), 0);
    std::uint16_t playData = 0;
    ASSERT_EQ(library->play(0, 0, &playData), MPEGDLL_PLAY_STARTED);

    library.reset();

    EXPECT_TRUE(waveClosed.waitForClose(std::chrono::milliseconds(0)));
    EXPECT_TRUE(readWaveFile(wavePath));
    library = std::make_unique<MpegLibrary>(MPEGDLL_PATH);
    EXPECT_EQ(library->stop(), 0);
}

} // namespace
} // namespace mpegdll::testing
