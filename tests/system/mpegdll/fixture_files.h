#pragma once

#include <string>

namespace mpegdll::testing {

// The MP3 files the tests play, made once per test run in a folder of their own.
struct FixtureFiles {
    std::string tone;          // 1.5 s of 440 Hz, 44100 Hz stereo, as lame makes it by default
    std::string toneReference; // mpg123's decoding of `tone`
    std::string longTone;      // 25 minutes at 32 kbit/s: it plays long after a test stops it

    // The files, made at the first call; throws std::runtime_error when the
    // tools fail.
    static const FixtureFiles& shared();
};

} // namespace mpegdll::testing
