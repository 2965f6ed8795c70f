// Every entry point in every state: scripts of calls, each with the result the
// player relies on.

#include "mpeg_library_test.h"

#include <climits>
#include <fstream>
#include <sys/stat.h>

namespace mpegdll::testing {
namespace {

// Each value stands for a call together with its fixed arguments, so that a script can be a plain
// table. perform() turns it into the real call.
enum class Call {
    Init,
    Deinit,
    OpenTone,
    OpenLongTone,
    Stop,
    Close,
    DefaultDevice,
    WaveDevice,
    WaveDeviceUnnamed,
    WaveDeviceInMissingFolder,
    Device7,
    Play,
    WaitForEnd,
};

// Plain integers, so that Boolean results and play codes fit into the same field of Step.
constexpr std::int32_t kTrue = 1;
constexpr std::int32_t kFalse = 0;

// One call and its expected result: 1 or 0 for the Boolean entry points (any
// non-zero counts as 1), the exact MpegPlayResult for Play.
struct Step {
    Call call;
    std::int32_t result;
};

struct StateCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const StateCase& state, std::ostream* out) {
    *out << state.name;
}

// Scripts begin before Init, since some check what is refused until then. Those that need a second
// call during playback use the long tone, which cannot end in between; those with WaitForEnd use
// the short one. Stop ends the playback but keeps the stream, so Play may follow; after Close,
// Stop gives 0. Deinit closes the stream as well, and Open is then refused until the next Init.
const StateCase kStateCases[] = {
    {"InitAndDeinitSucceedAlsoTwice",
     {{Call::Init, kTrue}, {Call::Init, kTrue}, {Call::Deinit, kTrue}, {Call::Deinit, kTrue}}},
    {"OpenBeforeInitIsRefused",
     {{Call::OpenTone, kFalse}, {Call::Init, kTrue}, {Call::OpenTone, kTrue}}},
    {"OpenWhileOpenIsRefused",
     {{Call::Init, kTrue},
      {Call::OpenTone, kTrue},
      {Call::OpenTone, kFalse},
      {Call::OpenLongTone, kFalse},
      {Call::Close, kTrue},
      {Call::OpenLongTone, kTrue}}},
    {"NothingOpenRefusesStopCloseAndPlay",
     {{Call::Stop, kFalse},
      {Call::Close, kFalse},
      {Call::Play, MPEGDLL_PLAY_NO_STREAM},
      {Call::Init, kTrue},
      {Call::Stop, kFalse},
      {Call::Close, kFalse},
      {Call::Play, MPEGDLL_PLAY_NO_STREAM}}},
    {"StopWithoutPlayKeepsTheStreamOpen",
     {{Call::Init, kTrue},
      {Call::OpenTone, kTrue},
      {Call::Stop, kTrue},
      {Call::Stop, kTrue},
      {Call::Close, kTrue},
      {Call::Close, kFalse},
      {Call::Stop, kFalse}}},
    {"PlayWhilePlayingIsRefusedUntilStopped",
     {{Call::Init, kTrue},
      {Call::OpenLongTone, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::Play, MPEGDLL_PLAY_ALREADY_PLAYING},
      {Call::Stop, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::Close, kTrue},
      {Call::Stop, kFalse}}},
    {"StopStaysTrueAfterTheMusicEndedAndPlayStartsAgain",
     {{Call::Init, kTrue},
      {Call::OpenTone, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::WaitForEnd, kTrue},
      {Call::Stop, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::WaitForEnd, kTrue},
      {Call::Close, kTrue}}},
    {"DeviceChoiceAnyTime",
     {{Call::DefaultDevice, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Device7, kFalse},
      {Call::WaveDeviceUnnamed, kFalse},
      {Call::Init, kTrue},
      {Call::DefaultDevice, kTrue},
      {Call::Device7, kFalse}}},
    {"RefusedDeviceKeepsThePreviousChoice",
     {{Call::Init, kTrue},
      {Call::OpenTone, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Device7, kFalse},
      {Call::WaveDeviceUnnamed, kFalse},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::WaitForEnd, kTrue}}},
    {"OutputThatCannotBeOpenedLeavesTheStreamReady",
     {{Call::Init, kTrue},
      {Call::OpenTone, kTrue},
      {Call::WaveDeviceInMissingFolder, kTrue},
      {Call::Play, MPEGDLL_PLAY_NO_OUTPUT},
      {Call::Stop, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::WaitForEnd, kTrue},
      {Call::Close, kTrue}}},
    {"DeinitStopsAndClosesAPlayingStream",
     {{Call::Init, kTrue},
      {Call::OpenLongTone, kTrue},
      {Call::WaveDevice, kTrue},
      {Call::Play, MPEGDLL_PLAY_STARTED},
      {Call::Deinit, kTrue},
      {Call::Stop, kFalse},
      {Call::Close, kFalse},
      {Call::OpenLongTone, kFalse},
      {Call::Init, kTrue},
      {Call::OpenLongTone, kTrue}}},
};

class EntryPointStates : public MpegLibraryTest, public ::testing::WithParamInterface<StateCase> {
protected:
    // Comparing with 0 folds any non-zero answer into 1, to match kTrue. Play is the exception:
    // its code is passed on unchanged, because the scripts tell the refusals apart.
    std::int32_t perform(Call call) {
        switch (call) {
        case Call::Init:
            return m_library.init() != 0;
        case Call::Deinit:
            return m_library.deinit() != 0;
        case Call::OpenTone:
            return m_library.open(files().tone.c_str()) != 0;
        case Call::OpenLongTone:
            return m_library.open(files().longTone.c_str()) != 0;
        case Call::Stop:
            return m_library.stop() != 0;
        case Call::Close:
            return m_library.close() != 0;
        case Call::DefaultDevice:
            return m_library.setOutputDevice(MPEGDLL_DEVICE_DEFAULT, "") != 0;
        case Call::WaveDevice:
            return m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, wavePath().c_str()) != 0;
        case Call::WaveDeviceUnnamed:
            return m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, "") != 0;
        case Call::WaveDeviceInMissingFolder:
            // The folder does not exist, but choosing the device still succeeds; the failure shows
            // only at Play, as MPEGDLL_PLAY_NO_OUTPUT.
            return m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE,
                                             m_folder.file("missing/out.wav").c_str()) != 0;
        case Call::Device7:
            // The path is a usable one, so only the device number can cause the refusal.
            return m_library.setOutputDevice(7, wavePath().c_str()) != 0;
        case Call::Play:
            return play();
        case Call::WaitForEnd:
            // Gives 1 once the WAV file of the latest Play has been closed, or 0 when kEndLimit
            // passes first.
            return m_waveClosed.waitForClose(kEndLimit);
        }
        // Not reached for any Call listed above; it gives the function a result on every path.
        return -1;
    }

    std::int32_t play() {
        // Must come before play(). A script may play twice, and the close from the first round
        // would otherwise satisfy the wait for the second. Done after play(), it could discard the
        // close of a very short playback.
        m_waveClosed.forgetEarlierCloses();
        std::uint16_t playData = 0;
        return m_library.play(0, 0, &playData);
    }
};

TEST_P(EntryPointStates, EachCallGivesItsResult) {
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A wrong result does not end the script, so later steps still run and may fail as a
        // consequence: look at the first failing step. Steps are numbered from 1.
        EXPECT_EQ(perform(steps[i].call), steps[i].result) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, EntryPointStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that Open must refuse without blocking: nothing that is not MPEG audio
// in a regular file.
struct UnopenableFile {
    // make() gets a path where nothing exists yet and puts the unsuitable thing there; for
    // "Missing" it does nothing.
    const char* name;
    void (*make)(const std::string& path);
};

void PrintTo(const UnopenableFile& file, std::ostream* out) {
    *out << file.name;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The unnamed stream creates the file even when bytes is empty, and closes it before the
    // function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opening a pipe for reading normally waits until a writer comes. None does here, so a library
// that opened it that way would hang in this case instead of failing.
const UnopenableFile kUnopenableFiles[] = {
    {"Missing",
     [](const std::string&) {
     }},
    {"Empty",
     [](const std::string& path) {
         writeBytes(path, "");
     }},
    {"PlainText",
     [](const std::string& path) {
         writeBytes(path, std::string(20000, 'a') + "\r\n");
     }},
    {"Zeros",
     [](const std::string& path) {
         // The length is given explicitly, because a string made from a literal would end at its
         // first zero byte.
         writeBytes(path, std::string(100000, '\0'));
     }},
    {"Folder",
     [](const std::string& path) {
         ::mkdir(path.c_str(), 0700);
     }},
    {"NamedPipeWithoutWriter",
     [](const std::string& path) {
         ::mkfifo(path.c_str(), 0600);
     }},
};

class UnopenableFiles : public MpegLibraryTest,
                        public ::testing::WithParamInterface<UnopenableFile> {};

TEST_P(UnopenableFiles, OpenIsRefusedAndNothingStaysOpen) {
    const std::string path = m_folder.file("music.mp3");
    GetParam().make(path);
    // Open is refused before Init in any case, so without this the test would pass for the wrong
    // reason.
    ASSERT_NE(m_library.init(), 0);

    EXPECT_EQ(m_library.open(path.c_str()), 0);
    // Close gives 0 when nothing is open, which shows that the refused file left no stream. The
    // open that follows confirms it, as it would fail beside another stream.
    EXPECT_EQ(m_library.close(), 0);
    EXPECT_NE(m_library.open(files().tone.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnopenableFiles, ::testing::ValuesIn(kUnopenableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MpegLibraryTest, OpenRefusesANullName) {
    // With Init done, the null name is the only reason left for a refusal.
    ASSERT_NE(m_library.init(), 0);
    EXPECT_EQ(m_library.open(nullptr), 0);
}

TEST_F(MpegLibraryTest, SetPriorityAcceptsAnyValue) {
    // Init is not called first, so the setting has to be accepted before it as well. The list
    // takes in both ends of the int range.
    for (const std::int32_t priority : {INT_MIN, -1, 0, 1, 15, INT_MAX}) {
        EXPECT_NE(m_library.setPriority(priority), 0) << priority;
    }
}

// Without a sound server the default output cannot open, and Play says so at
// once; with one, the music plays until stopped. Either way the stream stays
// usable.
TEST_F(MpegLibraryTest, DefaultOutputPlaysOrIsRefusedAtOnce) {
    keepAlsaLoaded();
    ASSERT_NE(m_library.init(), 0);
    ASSERT_NE(m_library.open(files().tone.c_str()), 0);
    ASSERT_NE(m_library.setOutputDevice(MPEGDLL_DEVICE_DEFAULT, ""), 0);
    std::uint16_t playData = 0;

    const std::int32_t result = m_library.play(0, 0, &playData);

    EXPECT_TRUE(result == MPEGDLL_PLAY_STARTED || result == MPEGDLL_PLAY_NO_OUTPUT) << result;
    // Stop succeeds for an open stream whether or not it is playing, so it fits both results. If
    // the music did start, it is also needed: the second play below would otherwise be refused as
    // already playing.
    EXPECT_NE(m_library.stop(), 0);
    ASSERT_NE(m_library.setOutputDevice(MPEGDLL_DEVICE_WAVE_FILE, wavePath().c_str()), 0);
    EXPECT_EQ(m_library.play(0, 0, &playData), MPEGDLL_PLAY_STARTED);
}

TEST_F(MpegLibraryTest, PlayLeavesItsDataUntouchedAndAcceptsNull) {
    openForWaveFile(files().tone);
    // A value unlikely to be written by chance, so that a change would be noticed.
    std::uint16_t playData = 0xBEEF;

    ASSERT_EQ(m_library.play(0, 0, &playData), MPEGDLL_PLAY_STARTED);
    // Waiting for the end first means that a write made during the playback, after play() has
    // returned, would be caught too.
    ASSERT_TRUE(m_waveClosed.waitForClose(kEndLimit));
    EXPECT_EQ(playData, 0xBEEF);
    // No stop comes in between: a playback that ended by itself does not block the next one.
    EXPECT_EQ(m_library.play(0, 0, nullptr), MPEGDLL_PLAY_STARTED);
}

} // namespace
} // namespace mpegdll::testing
