// The library's WAV output against mpg123's own decoding of the same file:
// same format, same samples, for whole files and for ranges.

#include "mp3_maker.h"
#include "mpeg_library_test.h"

#include <filesystem>

namespace mpegdll::testing {
namespace {

struct FormatCase {
    const char* name;
    ToneSpec tone;
};

void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.name;
}

// The last field holds extra options for the encoder; an empty list leaves its defaults.
const FormatCase kFormatCases[] = {
    {"Mpeg1Stereo44100", {44100, 2, 1.5, {}}},
    {"Mpeg1Mono48000Vbr", {48000, 1, 1.0, {"-V", "4"}}},
    {"Mpeg2Mono22050", {22050, 1, 2.0, {"-b", "32"}}},
    {"Mpeg25Stereo8000", {8000, 2, 0.7, {"-b", "16"}}},
};

class DecodedFormats : public MpegLibraryTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DecodedFormats, WholeFileEqualsTheReferenceDecoding) {
    const std::string mp3 = m_folder.file("format.mp3");
    const std::string reference = m_folder.file("format-reference.wav");
    ASSERT_TRUE(Mp3Maker::makeTone(GetParam().tone, m_folder.path(), mp3));
    // The reference is decoded from the same MP3, not taken from the original tone, so losses from
    // the encoding do not count as differences.
    ASSERT_TRUE(Mp3Maker::decodeReference(mp3, reference));
    const std::optional<WaveFile> expected = readWaveFile(reference);
    ASSERT_TRUE(expected);
    openForWaveFile(mp3);

    const std::optional<WaveFile> played = playToWaveFile(0, 0);

    ASSERT_TRUE(played);
    // Format and length are checked one by one before the full comparison, so a failure tells
    // which of them is wrong.
    EXPECT_EQ(played->rate, static_cast<std::uint32_t>(GetParam().tone.rate));
    EXPECT_EQ(played->channels, GetParam().tone.channels);
    EXPECT_EQ(played->bitsPerSample, 16);
    EXPECT_EQ(played->sampleCount(), expected->sampleCount());
    EXPECT_EQ(*played, *expected);
}

INSTANTIATE_TEST_SUITE_P(Tones, DecodedFormats, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start and end in milliseconds of the 1.5 s tone at 44100 Hz, and the samples
// they cover: a position falls on the sample it reaches, rounded down.
struct RangeCase {
    // The range is half open: firstSample is played and endSample is the first one that is not. An
    // endMs of 0 means the end of the file.
    const char* name;
    std::int32_t startMs;
    std::int32_t endMs;
    std::int64_t firstSample;
    std::int64_t endSample;
};

void PrintTo(const RangeCase& range, std::ostream* out) {
    *out << range.name << " " << range.startMs << ".." << range.endMs << " ms";
}

// 1.5 s × 44100 samples per second, counted per channel pair.
constexpr std::int64_t kToneSamples = 66150;

// At 44.1 samples per millisecond, 1 ms gives 44.1 and 3 ms gives 132.3, so samples 44 to 131
// play, 88 in all. Positions past the end are cut to it: 5000 ms becomes 66150. A start beyond the
// file is therefore no error but an empty range, which still has to give a complete WAV file.
const RangeCase kRangeCases[] = {
    {"WholeFile", 0, 0, 0, kToneSamples},
    {"FromTheStartToAnEnd", 0, 500, 0, 22050},
    {"InTheMiddle", 250, 1000, 11025, 44100},
    {"RoundedDownToWholeSamples", 1, 3, 44, 132},
    {"FromAStartToTheEnd", 1000, 0, 44100, kToneSamples},
    {"EndBeyondTheFile", 1400, 5000, 61740, kToneSamples},
    {"StartBeyondTheFile", 2000, 0, kToneSamples, kToneSamples},
};

class PlayedRanges : public MpegLibraryTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PlayedRanges, ExactlyTheRangeIsPlayed) {
    const RangeCase& range = GetParam();
    const std::optional<WaveFile> reference = readWaveFile(files().toneReference);
    ASSERT_TRUE(reference);
    // The sample numbers in the table hold only for a tone of exactly this length, so with another
    // one the test stops here.
    ASSERT_EQ(reference->sampleCount(), kToneSamples);
    openForWaveFile(files().tone);

    const std::optional<WaveFile> played = playToWaveFile(range.startMs, range.endMs);

    ASSERT_TRUE(played);
    EXPECT_EQ(played->sampleCount(), range.endSample - range.firstSample);
    EXPECT_EQ(*played, reference->slice(range.firstSample, range.endSample));
}

INSTANTIATE_TEST_SUITE_P(Tone, PlayedRanges, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MpegLibraryTest, EveryPlayStartsAtItsOwnStart) {
    const std::optional<WaveFile> reference = readWaveFile(files().toneReference);
    ASSERT_TRUE(reference);
    openForWaveFile(files().tone);

    // This leaves the stream at its end. The second play follows without reopening the file, so it
    // has to go back to sample 0 by itself.
    ASSERT_TRUE(playToWaveFile(1000, 0));
    const std::optional<WaveFile> again = playToWaveFile(0, 500);

    ASSERT_TRUE(again);
    // 500 ms × 44.1 = 22050 samples.
    EXPECT_EQ(*again, reference->slice(0, 22050));
}

// The path reaches the file system byte for byte, in its own encoding (UTF-8).
TEST_F(MpegLibraryTest, OpensAFileNamedWithCzechLetters) {
    const std::string czechName = m_folder.file("Píseň ůžasná.mp3");
    std::filesystem::copy_file(files().tone, czechName);
    openForWaveFile(czechName);

    const std::optional<WaveFile> played = playToWaveFile(0, 0);

    ASSERT_TRUE(played);
    // The optionals themselves are compared: played holds a value here, so a reference that cannot
    // be read makes them unequal and fails the test.
    EXPECT_EQ(played, readWaveFile(files().toneReference));
}

struct BadRange {
    const char* name;
    std::int32_t startMs;
    std::int32_t endMs;
};

void PrintTo(const BadRange& range, std::ostream* out) {
    *out << range.name << " " << range.startMs << ".." << range.endMs << " ms";
}

// Equal limits are refused at 500 ms, although 0 and 0 are equal too: there the end of 0 stands
// for the end of the file. Only ranges that are wrong in themselves belong here; one that merely
// lies past the end is accepted.
const BadRange kBadRanges[] = {
    {"NegativeStart", -1, 0},
    {"NegativeEnd", 0, -500},
    {"EndBeforeStart", 800, 400},
    {"EndAtStart", 500, 500},
};

class BadRanges : public MpegLibraryTest, public ::testing::WithParamInterface<BadRange> {};

TEST_P(BadRanges, PlayIsRefusedAndWritesNothing) {
    openForWaveFile(files().tone);
    std::uint16_t playData = 0;

    EXPECT_EQ(m_library.play(GetParam().startMs, GetParam().endMs, &playData),
              MPEGDLL_PLAY_BAD_RANGE);
    // The range has to be checked before the output is opened, or an empty file would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(wavePath()));
    // The refusal must not use up the stream: a valid range starts at once, with no new open.
    EXPECT_EQ(m_library.play(0, 0, &playData), MPEGDLL_PLAY_STARTED);
}

INSTANTIATE_TEST_SUITE_P(Tone, BadRanges, ::testing::ValuesIn(kBadRanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mpegdll::testing
