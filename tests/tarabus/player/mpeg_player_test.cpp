// The player component against fake decoder libraries: the path it loads, the
// values each entry point receives, every failure message and the text limits.
#include "mpegdll/mpegdll.h"
#include "tarabus/player/mpeg_entry_points.h"
#include "tarabus/player/mpeg_error.h"
#include "tarabus/player/mpeg_player.h"
#include "tests/core/temp_folder.h"
#include "tests/tarabus/player/fake_decoder_record.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

namespace {

using tarabus::TMPEGError;
using tarabus::TMPEGPlayer;
using tarabus::testing::FakeDecoderRecord;
using tarabus::testing::TempFolder;
namespace entry = tarabus::mpeg_entry_points;

// Drives TMPEGPlayer against fake decoder libraries and compares the calls they recorded, or the
// text of the TMPEGError raised, with what is expected. Where a test uses a fake, its
// FakeDecoderRecord is made before the player: it opens the same file and clears the calls and
// results that earlier tests left in the loaded library. Results are then set through the record
// before the step that meets them. These assertions tie the player's pointer types to the header's
// declarations, because a symbol looked up by name carries no type for the compiler to check.
static_assert(std::is_same_v<entry::Init, decltype(&::init)>);
static_assert(std::is_same_v<entry::Deinit, decltype(&::deinit)>);
static_assert(std::is_same_v<entry::Open, decltype(&::Open)>);
static_assert(std::is_same_v<entry::Stop, decltype(&::Stop)>);
static_assert(std::is_same_v<entry::Close, decltype(&::Close)>);
static_assert(std::is_same_v<entry::SetPriority, decltype(&::SetPriority)>);
static_assert(std::is_same_v<entry::SetOutputDevice, decltype(&::SetOutputDevice)>);
static_assert(std::is_same_v<entry::Play, decltype(&::Play)>);

// The build supplies the folder, which holds one subfolder for each fake. The case tables below
// are built from this string during static initialisation, which follows the order of definition,
// so it has to stay above them.
const std::string kDecoders = FAKE_DECODERS;
// The file need not exist, as the fakes only record the name. The accented letters show that its
// bytes arrive unchanged.
const std::string kStream = "/music/píseň.mp3";

// Gives no separator at the end; callers add one where they pass the folder to the player's
// constructor.
std::string decoderFolder(const std::string& fake) {
    return kDecoders + "/" + fake;
}

// The message of the TMPEGError that `operation` raises; nothing when it
// completes.
template <typename Operation> std::optional<std::string> failure(Operation operation) {
    // Another kind of exception is not caught here and fails the test by itself.
    try {
        operation();
    } catch (const TMPEGError& error) {
        // The text is copied into the returned string before the exception object is gone.
        return error.what();
    }
    return std::nullopt;
}

// Nothing but the stream name is set, so every number in the record below is a value the player
// starts with.
TEST(MpegPlayerTest, APlaybackWithTheInitialValues) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    TMPEGPlayer player(decoderFolder("recording") + "/");

    player.InitLibrary();
    player.setStreamName(kStream);
    player.OpenStream();
    player.PlayStream();
    player.StopStream();
    player.CloseStream();
    player.DeinitLibrary();

    // PlayStream accounts for three of these lines: the priority and the output device are sent
    // ahead of each Play. The last 0 of the Play line is the value read through the data pointer;
    // a null pointer would be recorded as "null".
    EXPECT_EQ(record.calls(), "init\n"
                              "Open '" +
                                  kStream +
                                  "'\n"
                                  "SetPriority 1\n"
                                  "SetOutputDevice 0 ''\n"
                                  "Play 0 0 0\n"
                                  "Stop\n"
                                  "Close\n"
                                  "deinit\n");
    // PlayData lives in the player, so its address stays valid while the
    // player does.
    const auto* address = static_cast<const char*>(record.playDataAddress());
    const auto* playerBytes = reinterpret_cast<const char*>(&player);
    EXPECT_TRUE(address >= playerBytes && address < playerBytes + sizeof(player));
}

TEST(MpegPlayerTest, ThePropertiesReachTheLibrary) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    // This folder holds no library, so the test works only if setPathToDLL takes precedence over
    // it.
    TMPEGPlayer player("/nowhere/");
    player.setPathToDLL(decoderFolder("recording"));
    // Each value from here on differs from the initial one, so a property that was not passed on
    // would show in the record.
    player.setPlayerPriority(-7);
    player.setOutputDevice(1);
    player.setOutFilename("/tmp/out.wav");
    player.setStartPos(1500);
    player.setEndPos(-2);

    player.InitLibrary();
    // No stream was opened: the player leaves it to the library to refuse that, and the fake's
    // Play answers 0, which means success.
    player.PlayStream();

    EXPECT_EQ(record.calls(), "init\nSetPriority -7\nSetOutputDevice 1 '/tmp/out.wav'\n"
                              "Play 1500 -2 0\n");
}

TEST(MpegPlayerTest, WithAutoPlayOffTheNameCallsNothing) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    TMPEGPlayer player(decoderFolder("recording") + "/");
    player.InitLibrary();

    player.setStreamName(kStream);

    // The name is only stored; opening is left to an explicit OpenStream.
    EXPECT_EQ(record.calls(), "init\n");
    EXPECT_EQ(player.StreamName(), kStream);
}

TEST(MpegPlayerTest, WithAutoPlayOnTheNameOpensAndPlays) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    TMPEGPlayer player(decoderFolder("recording") + "/");
    player.InitLibrary();
    // Has to come before the name, because it is setting the name that starts the playback. The
    // library has to be loaded by then as well, or opening would raise an error.
    player.setAutoPlay(true);

    player.setStreamName(kStream);

    EXPECT_EQ(record.calls(),
              "init\nOpen '" + kStream + "'\nSetPriority 1\nSetOutputDevice 0 ''\nPlay 0 0 0\n");
}

// ---- Where the library is loaded from ----

// Each case must load the fake without "Open" although another library of
// the same file name is loaded already: the fake's own record shows it.
struct PathCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    // Empty makes the player fall back to ownFolder.
    std::string pathToDLL;
    std::string ownFolder;
};

// GoogleTest finds this overload by the type of its argument; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

class LibraryPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(LibraryPath, LoadsTheLibraryOfThatFolder) {
    // Loaded first and kept loaded, so a lookup by the bare file name could hand the player this
    // library instead of the wanted one.
    const FakeDecoderRecord other(decoderFolder("recording") + "/mpegdll.dll");
    const FakeDecoderRecord wanted(decoderFolder("without_Open") + "/mpegdll.dll");
    TMPEGPlayer player(GetParam().ownFolder);
    player.setPathToDLL(GetParam().pathToDLL);
    player.setStreamName(kStream);

    player.InitLibrary();

    // Only the wanted fake lacks Open, so this message already tells the two libraries apart; the
    // two records then confirm it.
    EXPECT_EQ(failure([&] { player.OpenStream(); }), "MPEG library not initialized");
    EXPECT_EQ(wanted.calls(), "init\n");
    EXPECT_EQ(other.calls(), "");
}

// The first two rows must lead to the same file, with the separator added only where it is
// missing. The third leaves the path empty, so that the constructor's folder is the one used.
const PathCase kPathCases[] = {
    {"FolderWithoutSeparator", decoderFolder("without_Open"), "/nowhere/"},
    {"FolderWithSeparator", decoderFolder("without_Open") + "/", "/nowhere/"},
    {"EmptyMeansTheOwnFolderFirst", "", decoderFolder("without_Open") + "/"},
};

INSTANTIATE_TEST_SUITE_P(Paths, LibraryPath, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every failure, at its step of one playback ----

enum class Step { Init, Open, Play, Stop, Close, Deinit };

// One way for a playback to fail: which fake is loaded, which result is changed, and the step and
// message that must follow.
struct FailureCase {
    const char* name;
    std::string fake; // a folder under decoders/; "" for one without a library
    // Empty leaves the fake's default results in place, 0 for Play and 1 for the others, and then
    // `result` is not used.
    std::string entryPoint;
    std::int32_t result;
    Step failingStep;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// The Failures test walks the steps by adding one to the enumerator, so the order of Step has to
// remain the order of a playback.
void run(TMPEGPlayer& player, Step step) {
    switch (step) {
    case Step::Init:
        return player.InitLibrary();
    case Step::Open:
        return player.OpenStream();
    case Step::Play:
        return player.PlayStream();
    case Step::Stop:
        return player.StopStream();
    case Step::Close:
        return player.CloseStream();
    case Step::Deinit:
        return player.DeinitLibrary();
    }
}

class Failures : public ::testing::TestWithParam<FailureCase> {};

// The steps before the failing one complete; the failing one raises.
TEST_P(Failures, RaiseTheirMessageAtTheirStep) {
    const FailureCase& c = GetParam();
    // A folder without a library, used only by the case that names no fake.
    const TempFolder noLibrary;
    const std::string folder = c.fake.empty() ? noLibrary.path() : decoderFolder(c.fake);
    // Optional because the record's constructor throws when there is no library to open.
    std::optional<FakeDecoderRecord> record;
    if (!c.fake.empty()) {
        record.emplace(folder + "/mpegdll.dll");
        if (!c.entryPoint.empty()) {
            record->setResult(c.entryPoint, c.result);
        }
    }
    TMPEGPlayer player("/nowhere/");
    player.setPathToDLL(folder);
    // Set before the first step, since OpenStream refuses an empty name. AutoPlay is off, so this
    // calls nothing yet.
    player.setStreamName(kStream);

    // For a case failing at Stop this runs Init, Open and Play, each of which must complete, and
    // leaves Stop to the check below. For one failing at Init the body does not run at all.
    for (Step step = Step::Init; step != c.failingStep; step = Step(int(step) + 1)) {
        ASSERT_EQ(failure([&] { run(player, step); }), std::nullopt) << int(step);
    }
    EXPECT_EQ(failure([&] { run(player, c.failingStep); }), c.message);
}

// Stands both for an entry point that is missing after init and for a refusal by SetPriority,
// SetOutputDevice or Play. Open, Stop and Close answering false give the other text.
const std::string kNotInitialized = "MPEG library not initialized";
const std::string kIncorrectMode = "Incorrect mode";

// The wide results show that only the lowest byte of a Boolean counts: 0x100 is not zero as 32
// bits, but its lowest byte is 0, so it has to be taken as false. Play works the other way round
// from the rest, with 0 as success, so both 1 and -1 are failures. In StopOnlyInADependency a
// lookup through the library's handle also searches the libraries it depends on and finds a Stop
// there, which the player must not accept as the decoder's own.
const FailureCase kFailureCases[] = {
    {"NoLibraryFile", "", "", 0, Step::Init, "Can't load MPEG library"},
    {"WithoutInit", "without_init", "", 0, Step::Init, "Can't initialize MPEG library"},
    {"InitReturnsZero", "recording", "init", 0, Step::Init, "Can't initialize MPEG library"},
    {"WithoutOpen", "without_Open", "", 0, Step::Open, kNotInitialized},
    {"OpenReturnsFalse", "recording", "Open", 0, Step::Open, kIncorrectMode},
    {"OpenLowestByteZero", "wide_booleans", "Open", 0x100, Step::Open, kIncorrectMode},
    {"WithoutSetPriority", "without_SetPriority", "", 0, Step::Play, kNotInitialized},
    {"SetPriorityReturnsFalse", "recording", "SetPriority", 0, Step::Play, kNotInitialized},
    {"SetPriorityLowestByteZero", "wide_booleans", "SetPriority", 0x200, Step::Play,
     kNotInitialized},
    {"WithoutSetOutputDevice", "without_SetOutputDevice", "", 0, Step::Play, kNotInitialized},
    {"SetOutputDeviceReturnsFalse", "recording", "SetOutputDevice", 0, Step::Play, kNotInitialized},
    {"WithoutPlay", "without_Play", "", 0, Step::Play, kNotInitialized},
    {"PlayReturnsOne", "recording", "Play", 1, Step::Play, kNotInitialized},
    {"PlayReturnsNegative", "recording", "Play", -1, Step::Play, kNotInitialized},
    {"PlayFindsNoSoundOutput", "recording", "Play", MPEGDLL_PLAY_NO_OUTPUT, Step::Play,
     kNotInitialized + ": no sound output could be opened"},
    {"WithoutStop", "without_Stop", "", 0, Step::Stop, kNotInitialized},
    {"StopOnlyInADependency", "stop_elsewhere", "", 0, Step::Stop, kNotInitialized},
    {"StopReturnsFalse", "recording", "Stop", 0, Step::Stop, kIncorrectMode},
    {"StopLowestByteZero", "wide_booleans", "Stop", 0x100, Step::Stop, kIncorrectMode},
    {"WithoutClose", "without_Close", "", 0, Step::Close, kNotInitialized},
    {"CloseReturnsFalse", "recording", "Close", 0, Step::Close, kIncorrectMode},
    {"WithoutDeinit", "without_deinit", "", 0, Step::Deinit, "Can't deinitialize MPEG library"},
    {"DeinitReturnsZero", "recording", "deinit", 0, Step::Deinit,
     "Can't deinitialize MPEG library"},
};

INSTANTIATE_TEST_SUITE_P(EntryPoints, Failures, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a missing sound output is a cause the user can mend; for the default
// output the error tells them in Czech, after the message for the log.
struct PlayRefusalCase {
    const char* name;
    std::int32_t device;
    std::int32_t result;
    // Whether the Czech cause has to mention the sound output; the rest of its wording is not
    // checked.
    bool toldInCzech;
};

void PrintTo(const PlayRefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayRefusals : public ::testing::TestWithParam<PlayRefusalCase> {};

TEST_P(PlayRefusals, OnlyAMissingSoundOutputIsToldInCzech) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    record.setResult("Play", GetParam().result);
    TMPEGPlayer player("/nowhere/");
    player.setPathToDLL(decoderFolder("recording"));
    player.setOutputDevice(GetParam().device);
    // Set for every row, so that the rows differ only in the device and in the result of Play.
    player.setOutFilename("/tmp/out.wav");
    player.InitLibrary();
    player.setStreamName(kStream);
    player.OpenStream();
    try {
        player.PlayStream();
        // Without this a PlayStream that raised nothing would pass the test with no check made.
        FAIL() << "Play was refused, yet PlayStream completed";
    } catch (const TMPEGError& error) {
        EXPECT_EQ(error.czechCause().find("zvukový výstup") != std::string::npos,
                  GetParam().toldInCzech)
            << error.czechCause();
    }
}

// The first two rows share one result and differ in the device: a missing sound output explains
// nothing to a user who is writing to a file. The last two keep the default device and change the
// reason for the refusal.
const PlayRefusalCase kPlayRefusalCases[] = {
    {"NoOutputOnTheDefaultDevice", MPEGDLL_DEVICE_DEFAULT, MPEGDLL_PLAY_NO_OUTPUT, true},
    {"NoOutputIntoAWaveFile", MPEGDLL_DEVICE_WAVE_FILE, MPEGDLL_PLAY_NO_OUTPUT, false},
    {"BadRange", MPEGDLL_DEVICE_DEFAULT, MPEGDLL_PLAY_BAD_RANGE, false},
    {"NoStream", MPEGDLL_DEVICE_DEFAULT, MPEGDLL_PLAY_NO_STREAM, false},
};

INSTANTIATE_TEST_SUITE_P(Results, PlayRefusals, ::testing::ValuesIn(kPlayRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the library will not open: the log keeps the message, the user is
// told in Czech which file it was and what to do.
TEST(MpegPlayerTest, ARefusedFileIsNamedInCzech) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    record.setResult("Open", 0);
    TMPEGPlayer player(decoderFolder("recording") + "/");
    player.InitLibrary();
    player.setStreamName(kStream);
    try {
        player.OpenStream();
        FAIL() << "Open was refused, yet OpenStream completed";
    } catch (const TMPEGError& error) {
        EXPECT_STREQ(error.what(), "Incorrect mode");
        // The opening quotation mark stands directly before the file name, so this also requires
        // the folder "/music/" to be left out.
        EXPECT_NE(error.czechCause().find("soubor „píseň.mp3“ není ve formátu MP3 nebo je "
                                          "poškozený"),
                  std::string::npos)
            << error.czechCause();
    }
}

TEST(MpegPlayerTest, AFileThatIsNoLibraryCannotBeLoaded) {
    const TempFolder folder;
    // The file exists under the right name, so the load fails because of its content; the message
    // is the same as for a missing file.
    folder.write("mpegdll.dll", "MZ this is no shared library");
    TMPEGPlayer player("/nowhere/");
    player.setPathToDLL(folder.path());
    EXPECT_EQ(failure([&] { player.InitLibrary(); }), "Can't load MPEG library");
}

// ---- Without a library ----

struct UnloadedCase {
    const char* name;
    Step step;
    // An empty name is used to show that the name is checked before the library.
    std::string streamName;
    std::string message;
};

void PrintTo(const UnloadedCase& c, std::ostream* out) {
    *out << c.name;
}

class WithoutLibrary : public ::testing::TestWithParam<UnloadedCase> {};

TEST_P(WithoutLibrary, EveryOperationRefuses) {
    // InitLibrary is not called in this test, so the player has no library at any of the steps.
    TMPEGPlayer player("/nowhere/");
    player.setStreamName(GetParam().streamName);
    EXPECT_EQ(failure([&] { run(player, GetParam().step); }), GetParam().message);
}

const std::string kNotLoaded = "MPEG library not loaded";

// Init has no row, as it is the step that loads the library. Deinit answers with the text it also
// gives when the library's deinit fails, and not with kNotLoaded.
const UnloadedCase kUnloadedCases[] = {
    {"OpenWithoutName", Step::Open, "", "Can't play non-specified stream"},
    {"Open", Step::Open, kStream, kNotLoaded},
    {"Play", Step::Play, kStream, kNotLoaded},
    {"Stop", Step::Stop, kStream, kNotLoaded},
    {"Close", Step::Close, kStream, kNotLoaded},
    {"Deinit", Step::Deinit, kStream, "Can't deinitialize MPEG library"},
};

INSTANTIATE_TEST_SUITE_P(Operations, WithoutLibrary, ::testing::ValuesIn(kUnloadedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What a failure leaves behind ----

class AfterAFailure : public ::testing::Test {
protected:
    AfterAFailure() { player.setPathToDLL(decoderFolder("recording")); }

    // Declared before the player, because members are built in this order and the old record has
    // to be cleared before the player can make a call.
    FakeDecoderRecord record{decoderFolder("recording") + "/mpegdll.dll"};
    TMPEGPlayer player{"/nowhere/"};
};

TEST_F(AfterAFailure, AFailedInitLeavesTheLibraryLoaded) {
    record.setResult("init", 0);
    // A value in the optional means that the step raised an error; its text is checked in the
    // failure table.
    ASSERT_TRUE(failure([&] { player.InitLibrary(); }));
    player.setStreamName(kStream);

    // Called without failure(), so any exception here fails the test. The record then shows that
    // Open arrived with no second init.
    player.OpenStream();

    EXPECT_EQ(record.calls(), "init\nOpen '" + kStream + "'\n");
}

TEST_F(AfterAFailure, AFailedDeinitLeavesTheLibraryLoaded) {
    player.InitLibrary();
    record.setResult("deinit", 0);
    ASSERT_TRUE(failure([&] { player.DeinitLibrary(); }));

    // The library still answers after its deinit reported failure, so the player must have kept it
    // loaded and its entry points usable.
    player.StopStream();

    EXPECT_EQ(record.calls(), "init\ndeinit\nStop\n");
}

TEST_F(AfterAFailure, ADeinitialisedLibraryIsNoLongerCalled) {
    player.InitLibrary();
    player.DeinitLibrary();
    player.setStreamName(kStream);

    // The message is the one for no library at all, and the record shows that nothing was called
    // after deinit.
    EXPECT_EQ(failure([&] { player.OpenStream(); }), kNotLoaded);
    EXPECT_EQ(record.calls(), "init\ndeinit\n");
}

TEST_F(AfterAFailure, AFailedSecondLoadForgetsTheFirstLibrary) {
    player.InitLibrary();
    player.setPathToDLL("/nowhere");

    EXPECT_EQ(failure([&] { player.InitLibrary(); }), "Can't load MPEG library");
    // The first library is given up before the second load is known to work, so a failed
    // InitLibrary leaves the player with none and not with the old one.
    EXPECT_EQ(failure([&] { player.StopStream(); }), kNotLoaded);
}

TEST_F(AfterAFailure, AnEmptyNameIsRefusedBeforeTheLibrary) {
    player.InitLibrary();

    // No name was ever set, and the initial one is empty. The library is loaded here, so the
    // refusal comes from the check of the name, and Open is not recorded.
    EXPECT_EQ(failure([&] { player.OpenStream(); }), "Can't play non-specified stream");
    EXPECT_EQ(record.calls(), "init\n");
}

// ---- Text limits: 259 bytes for the library's path and the output file,
// 511 for the stream name ----

enum class Text { LibraryPath, StreamName, OutFilename };

struct LimitCase {
    const char* name;
    Text text;
    // In bytes; for LibraryPath it is the length of the whole joined path, not of the folder
    // alone.
    std::size_t length;
    std::optional<std::string> message; // nothing: the text reaches the library
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class TextLimits : public ::testing::TestWithParam<LimitCase> {
protected:
    TextLimits() { player.setPathToDLL(decoderFolder("recording")); }

    // A folder path of `length` bytes, ending without a separator.
    static std::string longFolder(std::size_t length) { return "/" + std::string(length - 1, 'd'); }

    FakeDecoderRecord record{decoderFolder("recording") + "/mpegdll.dll"};
    TMPEGPlayer player{"/nowhere/"};
};

TEST_P(TextLimits, ALongerTextIsRefusedBeforeTheLibraryIsAsked) {
    const LimitCase& c = GetParam();
    const std::string text(c.length, 'x');
    switch (c.text) {
    case Text::LibraryPath: {
        // The joined path: the folder, one separator and "mpegdll.dll".
        player.setPathToDLL(longFolder(c.length - 12));
        // At the limit the path passes the length check and then fails to load, since no such
        // folder exists; that other message is the proof that the length was accepted. For 259 the
        // folder has 247 bytes, and the separator and the 11 bytes of the file name make up the
        // rest.
        const std::string expected = c.message.value_or("Can't load MPEG library");
        EXPECT_EQ(failure([&] { player.InitLibrary(); }), expected);
        // The same joined path with the separator already given. A player that added a second one
        // would count 260 bytes and refuse the path at the limit.
        player.setPathToDLL(longFolder(c.length - 12) + "/");
        EXPECT_EQ(failure([&] { player.InitLibrary(); }), expected);
        return;
    }
    case Text::StreamName:
        player.InitLibrary();
        player.setStreamName(text);
        // For the case at the limit the message is empty, which compares equal to an operation
        // that completed.
        EXPECT_EQ(failure([&] { player.OpenStream(); }), c.message);
        EXPECT_EQ(record.calls(), c.message ? "init\n" : "init\nOpen '" + text + "'\n");
        return;
    case Text::OutFilename:
        player.InitLibrary();
        player.setOutFilename(text);
        EXPECT_EQ(failure([&] { player.PlayStream(); }), c.message);
        // The length is checked before the first call of PlayStream, so a name that is too long
        // leaves not even SetPriority in the record.
        EXPECT_EQ(record.calls(), c.message ? "init\n"
                                            : "init\nSetPriority 1\nSetOutputDevice 0 '" + text +
                                                  "'\nPlay 0 0 0\n");
        return;
    }
}

// Each text is tried at its greatest accepted length and one byte beyond, so a limit moved by one
// in either direction fails a row.
const LimitCase kLimitCases[] = {
    {"LibraryPathAtTheLimit", Text::LibraryPath, 259, std::nullopt},
    {"LibraryPathBeyond", Text::LibraryPath, 260, "MPEG library path too long"},
    {"StreamNameAtTheLimit", Text::StreamName, 511, std::nullopt},
    {"StreamNameBeyond", Text::StreamName, 512, "Stream name too long"},
    {"OutFilenameAtTheLimit", Text::OutFilename, 259, std::nullopt},
    {"OutFilenameBeyond", Text::OutFilename, 260, "Output file name too long"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MpegPlayerTest, TheLimitCountsBytesOfTheFileSystemEncoding) {
    const FakeDecoderRecord record(decoderFolder("recording") + "/mpegdll.dll");
    TMPEGPlayer player(decoderFolder("recording") + "/");
    player.InitLibrary();
    std::string name;
    // 256 letters make 512 bytes, one more than the 511 allowed, while a count of characters would
    // accept the name.
    for (int i = 0; i < 256; ++i) {
        name += "ř"; // two bytes each
    }
    player.setStreamName(name);
    EXPECT_EQ(failure([&] { player.OpenStream(); }), "Stream name too long");
}

} // namespace
