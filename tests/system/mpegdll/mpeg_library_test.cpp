/*
 * Prepares a loaded library and a WAV output for each test: openForWaveFile sets the library up,
 * then playToWaveFile plays and reads the result back.
 */
#include "mpeg_library_test.h"

#include "mp3_maker.h"

namespace mpegdll::testing {

MpegLibraryTest::MpegLibraryTest()
    : m_library(MPEGDLL_PATH), m_waveClosed(m_folder.path(), "out.wav") {}

void MpegLibraryTest::SetUp() {
    const std::string missing = Mp3Maker::missingToolsMessage();
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    files();
}

void MpegLibraryTest::TearDown() {
    m_library.deinit();
}

void MpegLibraryTest::openForWaveFile(const std::string& mp3) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(m_library.init(), 0);
    ASSERT_NE(m_library.open(mp3.c_str()), 0);
    ASSERT_NE(m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, wavePath().c_str()), 0);
}

std::optional<WaveFile> MpegLibraryTest::playToWaveFile(std::int32_t startMs, std::int32_t endMs) {
    // A close left over from an earlier playback would otherwise end the wait too soon.
    m_waveClosed.forgetEarlierCloses();
    std::uint16_t playData = 0;
    if (m_library.play(startMs, endMs, &playData) != MPEGDLL_PLAY_STARTED ||
        !m_waveClosed.waitForClose(kEndLimit)) {
        return std::nullopt;
    }
    return readWaveFile(wavePath());
}

} // namespace mpegdll::testing
