// Damaged MP3 files: Open may refuse them; if it takes one, the playback ends
// by itself and quietly at the damage, and the library goes on working.

#include "mpeg_library_test.h"

#include <fstream>
#include <random>

namespace mpegdll::testing {
namespace {

// A fixed seed makes the same bytes on each run with the same standard library, so a failing case
// can be repeated.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    // The distribution works on int because the standard does not allow char as its type.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(byte(generator));
    }
    return bytes;
}

// `tone` with `length` bytes from `at` on replaced by `filler`.
std::string overwritten(std::string tone, std::size_t at, const std::string& filler) {
    // As many bytes go out as come in, so the size stays the same while the filler ends inside the
    // tone. With 24,000 bytes and a filler of a third, bytes 8,000 to 15,999 change.
    tone.replace(at, filler.size(), filler);
    return tone;
}

// A function instead of ready bytes, because the table is built before the tone file is read. The
// lambdas capture nothing, so they convert to this plain pointer.
struct DamagedFile {
    const char* name;
    std::string (*bytes)(const std::string& tone);
};

// GoogleTest finds this by argument type; otherwise it would print the raw bytes of the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

const DamagedFile kDamagedFiles[] = {
    {"RandomBytes1",
     [](const std::string&) {
         return randomBytes(20000, 1);
     }},
    {"RandomBytes2",
     [](const std::string&) {
         return randomBytes(20000, 2);
     }},
    {"RandomBytes3",
     [](const std::string&) {
         return randomBytes(300000, 3);
     }},
    {"FirstFrameOnly",
     [](const std::string& tone) {
         return tone.substr(0, 1000);
     }},
    {"CutInTheMiddle",
     [](const std::string& tone) {
         return tone.substr(0, tone.size() / 2);
     }},
    {"CutOneByteShort",
     [](const std::string& tone) {
         return tone.substr(0, tone.size() - 1);
     }},
    {"RandomBytesInTheMiddle",
     [](const std::string& tone) {
         return overwritten(tone, tone.size() / 3, randomBytes(tone.size() / 3, 4));
     }},
    {"ZerosInTheMiddle",
     [](const std::string& tone) {
         return overwritten(tone, tone.size() / 3, std::string(tone.size() / 3, '\0'));
     }},
    {"HeadersWithoutData",
     [](const std::string& tone) {
         std::string headers;
         for (int i = 0; i < 2000; ++i) {
             headers += tone.substr(tone.size() / 2, 4);
         }
         return headers;
     }},
    {"RandomBytesAfterTheTone",
     [](const std::string& tone) {
         return tone + randomBytes(50000, 5);
     }},
};

class DamagedFiles : public MpegLibraryTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFiles, PlaybackEndsQuietlyOrOpenRefuses) {
    const std::string damaged = m_folder.file("damaged.mp3");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // library opens it.
    std::ofstream(damaged, std::ios::binary)
        << GetParam().bytes(tarabus::testing::readFile(files().tone));
    ASSERT_NE(m_library.init(), 0);
    ASSERT_NE(m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, wavePath().c_str()), 0);

    // Both outcomes are accepted; only a file that was taken must also play properly.
    if (m_library.open(damaged.c_str()) != 0) {
        const std::optional<WaveFile> played = playToWaveFile(0, 0);
        ASSERT_TRUE(played) << "the playback did not end with a complete WAV file";
        const std::optional<WaveFile> tone = readWaveFile(files().toneReference);
        ASSERT_TRUE(tone);
        EXPECT_LE(played->sampleCount(), tone->sampleCount());
        // If 30,000 samples were played, they must equal the first 30,000 of the reference, so
        // noise made from damaged data fails the test. Playing no samples passes too.
        EXPECT_EQ(*played, tone->slice(0, played->sampleCount()))
            << "what plays is the undamaged beginning of the tone";
        EXPECT_NE(m_library.stop(), 0);
        EXPECT_NE(m_library.close(), 0);
    }

    // Opening succeeds only when nothing else is open, so this also shows that a refused file left
    // no stream behind.
    EXPECT_NE(m_library.open(files().tone.c_str()), 0);
    EXPECT_TRUE(playToWaveFile(0, 0));
}

// The names become part of the test names, so they may hold only letters and digits, and no two
// may be alike.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFiles, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mpegdll::testing
