#include "tarabus/player/mpeg_player.h"

#include "mpegdll/mpegdll.h"
#include "tarabus/player/mpeg_entry_points.h"
#include "tarabus/player/mpeg_error.h"

#include <type_traits>

namespace tarabus {
namespace {

constexpr const char* kLibraryFileName = "mpegdll.dll";

// The library's buffers for the texts, each with room for the terminating zero.
constexpr std::size_t kLibraryPathLimit = 259;
constexpr std::size_t kStreamNameLimit = 511;
constexpr std::size_t kOutFilenameLimit = 259;

constexpr const char* kNotLoaded = "MPEG library not loaded";
constexpr const char* kNotInitialized = "MPEG library not initialized";
constexpr const char* kIncorrectMode = "Incorrect mode";

// The library could not open its output: the message of every refusal of
// "Play", followed by the cause; for the default sound output, also what the
// user can do about it.
TMPEGError noSoundOutput(std::int32_t device) {
    const std::string message = std::string(kNotInitialized) + ": no sound output could be opened";
    if (device != MPEGDLL_DEVICE_DEFAULT) {
        return TMPEGError(message);
    }
    return TMPEGError(
        message, "Hudbu nelze přehrát, protože se nepodařilo otevřít zvukový výstup: zvukový "
                 "server systému není dostupný a zvukovou kartu nejde použít přímo. Zkontrolujte "
                 "nastavení zvuku v systému (více v příručce, v kapitole Když něco nefunguje) a "
                 "zkuste to znovu.");
}

// "Open" refuses a file that is not a readable file of MPEG audio; a start
// that has just initialised the library has no stream open and is refused for
// nothing else, so the user is told what to do about the file.
TMPEGError refusedStream(const std::string& streamName) {
    const auto slash = streamName.rfind('/');
    const std::string fileName =
        slash == std::string::npos ? streamName : streamName.substr(slash + 1);
    return TMPEGError(kIncorrectMode,
                      "Hudbu nelze přehrát, protože soubor „" + fileName +
                          "“ není ve formátu MP3 nebo je poškozený. Vyberte jiný soubor MP3 "
                          "(tlačítkem Otevřít nebo v nastavení) a zkuste to znovu.");
}

void requireFits(const std::string& text, std::size_t limit, const char* message) {
    if (text.size() > limit) {
        throw TMPEGError(message);
    }
}

} // namespace

TMPEGPlayer::TMPEGPlayer(std::string ownFolder) : m_ownFolder(std::move(ownFolder)) {}

// The library may still play, from a thread of its own: unloading it here
// could take its code away from under that thread. Its user stops, closes and
// de-initialises it before freeing the player.
TMPEGPlayer::~TMPEGPlayer() {
    m_library.release();
}

std::string TMPEGPlayer::libraryPath() const {
    std::string path = m_pathToDLL;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + kLibraryFileName;
}

// A library loaded before stays loaded, as it may play; its handle is
// overwritten.
void TMPEGPlayer::InitLibrary() {
    const std::string path = libraryPath();
    requireFits(path, kLibraryPathLimit, "MPEG library path too long");
    m_library.release();
    m_library = platform::DynamicLibrary(path, m_ownFolder);
    if (!m_library.isLoaded()) {
        throw TMPEGError("Can't load MPEG library");
    }
    const auto init = entryPoint<mpeg_entry_points::Init>("init");
    if (init == nullptr || init() == 0) {
        throw TMPEGError("Can't initialize MPEG library");
    }
}

void TMPEGPlayer::DeinitLibrary() {
    const auto deinit = entryPoint<mpeg_entry_points::Deinit>("deinit");
    if (deinit == nullptr || deinit() == 0) {
        throw TMPEGError("Can't deinitialize MPEG library");
    }
    m_library = platform::DynamicLibrary();
}

void TMPEGPlayer::OpenStream() {
    if (m_streamName.empty()) {
        throw TMPEGError("Can't play non-specified stream");
    }
    requireLoaded();
    requireFits(m_streamName, kStreamNameLimit, "Stream name too long");
    const auto open = entryPoint<mpeg_entry_points::Open>("Open");
    if (open == nullptr) {
        throw TMPEGError(kNotInitialized);
    }
    if (open(m_streamName.c_str()) == 0) {
        throw refusedStream(m_streamName);
    }
}

void TMPEGPlayer::PlayStream() {
    requireLoaded();
    requireFits(m_outFilename, kOutFilenameLimit, "Output file name too long");
    const auto setPriority = entryPoint<mpeg_entry_points::SetPriority>("SetPriority");
    if (setPriority == nullptr || setPriority(m_playerPriority) == 0) {
        throw TMPEGError(kNotInitialized);
    }
    const auto setOutputDevice = entryPoint<mpeg_entry_points::SetOutputDevice>("SetOutputDevice");
    if (setOutputDevice == nullptr || setOutputDevice(m_outputDevice, m_outFilename.c_str()) == 0) {
        throw TMPEGError(kNotInitialized);
    }
    const auto play = entryPoint<mpeg_entry_points::Play>("Play");
    if (play == nullptr) {
        throw TMPEGError(kNotInitialized);
    }
    const std::int32_t result = play(m_startPos, m_endPos, &m_playData);
    if (result == MPEGDLL_PLAY_NO_OUTPUT) {
        throw noSoundOutput(m_outputDevice);
    }
    if (result != MPEGDLL_PLAY_STARTED) {
        throw TMPEGError(kNotInitialized);
    }
}

void TMPEGPlayer::StopStream() {
    callModeEntryPoint("Stop");
}

void TMPEGPlayer::CloseStream() {
    callModeEntryPoint("Close");
}

void TMPEGPlayer::setStreamName(std::string name) {
    m_streamName = std::move(name);
    if (m_autoPlay) {
        OpenStream();
        PlayStream();
    }
}

void TMPEGPlayer::requireLoaded() const {
    if (!m_library.isLoaded()) {
        throw TMPEGError(kNotLoaded);
    }
}

// "Stop" and "Close": no arguments, and false when the stream is in the wrong
// state for them.
void TMPEGPlayer::callModeEntryPoint(const char* name) {
    static_assert(std::is_same_v<mpeg_entry_points::Stop, mpeg_entry_points::Close>);
    requireLoaded();
    const auto call = entryPoint<mpeg_entry_points::Stop>(name);
    if (call == nullptr) {
        throw TMPEGError(kNotInitialized);
    }
    if (call() == 0) {
        throw TMPEGError(kIncorrectMode);
    }
}

} // namespace tarabus
