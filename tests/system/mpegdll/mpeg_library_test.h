#pragma once

#include "fixture_files.h"
#include "mpeg_library.h"
#include "temp_folder.h"
#include "wave_close_watch.h"
#include "wave_file.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>

namespace mpegdll::testing {

// A fresh load of the decoder library for each test, a temporary folder for
// its WAV output, and the shared MP3 files. Skips when the tools that make the
// files are missing.
class MpegLibraryTest : public ::testing::Test {
protected:
    // Long enough for any playback of the fixture files into a WAV file to end.
    static constexpr std::chrono::seconds kEndLimit{20};

    MpegLibraryTest();

    void SetUp() override;
    void TearDown() override;

    const FixtureFiles& files() const { return FixtureFiles::shared(); }
    std::string wavePath() const { return m_folder.file("out.wav"); }

    // init, Open `mp3` and choose the WAV file as the output.
    void openForWaveFile(const std::string& mp3);

    // Play from `startMs` to `endMs` and wait until the WAV file is complete;
    // the file, or nothing when Play refused or the playback did not end.
    std::optional<WaveFile> playToWaveFile(std::int32_t startMs, std::int32_t endMs);

    MpegLibrary m_library;
    tarabus::testing::TempFolder m_folder;
    WaveCloseWatch m_waveClosed;
};

} // namespace mpegdll::testing
