#pragma once

#include "mpegdll/mpegdll.h"

#include <string>

namespace mpegdll::testing {

// The decoder library loaded from its file and its entry points looked up by
// name, as the player does it. Unloaded when the object goes away.
class MpegLibrary {
public:
    // Loads the library at `path`; throws std::runtime_error when it cannot be
    // loaded or lacks an entry point.
    explicit MpegLibrary(const std::string& path);
    ~MpegLibrary();
    MpegLibrary(const MpegLibrary&) = delete;
    MpegLibrary& operator=(const MpegLibrary&) = delete;

    decltype(&::init) init;
    decltype(&::deinit) deinit;
    decltype(&::Open) open;
    decltype(&::Stop) stop;
    decltype(&::Close) close;
    decltype(&::SetPriority) setPriority;
    decltype(&::SetOutputDevice) setOutputDevice;
    decltype(&::Play) play;

private:
    template <typename Function> Function entryPoint(const char* name);

    void* m_handle;
};

// alsa-lib keeps its parsed configuration in globals for the life of the
// process. When the library's ALSA attempt loads it and unloads it again, the
// cache is left unreachable and LeakSanitizer reports it; a test that keeps
// alsa-lib loaded, as any host using ALSA does, sees only the library's leaks.
// Call it before the library first tries the default output.
void keepAlsaLoaded();

} // namespace mpegdll::testing
