#pragma once

#include "platform/dynamic_library.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tarabus {

// Plays an MP3 file through the decoder library mpegdll.dll, loaded at run
// time. Each entry point is looked up by name right before each call; every
// failure raises TMPEGError with a fixed message. Whether a stream is open or
// plays is the library's business: it refuses a call in the wrong state.
//
// One playback: InitLibrary, setStreamName, OpenStream, PlayStream; later
// StopStream, CloseStream, DeinitLibrary, then the player is freed. Freeing it
// neither stops the music nor unloads the library.
//
// Texts are bytes in the file system's encoding. The library's path may hold
// at most 259 bytes, the stream name 511 and the output file name 259; a
// longer text is refused when the operation that passes it runs.
class TMPEGPlayer {
public:
    // `ownFolder`, with its trailing '/', is where the bare library name is
    // looked for first: the program's own folder.
    explicit TMPEGPlayer(std::string ownFolder);
    ~TMPEGPlayer();
    TMPEGPlayer(const TMPEGPlayer&) = delete;
    TMPEGPlayer& operator=(const TMPEGPlayer&) = delete;

    void InitLibrary();
    void DeinitLibrary();
    void OpenStream();
    void PlayStream();
    void StopStream();
    void CloseStream();

    // Stores the name; with AutoPlay on, then opens and plays it.
    void setStreamName(std::string name);
    const std::string& StreamName() const { return m_streamName; }

    // The library's folder; empty loads the bare file name.
    const std::string& PathToDLL() const { return m_pathToDLL; }
    void setPathToDLL(std::string folder) { m_pathToDLL = std::move(folder); }
    const std::string& OutFilename() const { return m_outFilename; }
    void setOutFilename(std::string name) { m_outFilename = std::move(name); }
    std::int32_t OutputDevice() const { return m_outputDevice; }
    void setOutputDevice(std::int32_t device) { m_outputDevice = device; }
    std::int32_t StartPos() const { return m_startPos; }
    void setStartPos(std::int32_t position) { m_startPos = position; }
    std::int32_t EndPos() const { return m_endPos; }
    void setEndPos(std::int32_t position) { m_endPos = position; }
    bool AutoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on) { m_autoPlay = on; }
    std::int32_t PlayerPriority() const { return m_playerPriority; }
    void setPlayerPriority(std::int32_t priority) { m_playerPriority = priority; }

private:
    std::string libraryPath() const;
    void requireLoaded() const;
    void callModeEntryPoint(const char* name);
    template <typename Function> Function entryPoint(const char* name) const {
        return m_library.function<Function>(name);
    }

    std::string m_ownFolder;
    platform::DynamicLibrary m_library; // LibraryHandle: empty when not loaded
    std::string m_pathToDLL;
    std::string m_streamName;
    std::string m_outFilename;
    std::int32_t m_outputDevice = 0;
    std::int32_t m_startPos = 0;
    std::int32_t m_endPos = 0;
    std::uint16_t m_playData = 0; // handed to "Play" by address, never read here
    bool m_autoPlay = false;
    std::int32_t m_playerPriority = 1;
};

} // namespace tarabus
