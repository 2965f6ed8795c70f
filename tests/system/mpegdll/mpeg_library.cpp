/*
 * Loads a shared library at run time and resolves its entry points into typed function pointers,
 * all or nothing: construction succeeds only if the load and every lookup did. The pointers must
 * not be called after the object is gone, since its destructor releases the library.
 */
#include "mpeg_library.h"

#include <dlfcn.h>
#include <stdexcept>

namespace mpegdll::testing {

namespace {

void* load(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw std::runtime_error("cannot load " + path + ": " + ::dlerror());
    }
    return handle;
}

} // namespace

MpegLibrary::MpegLibrary(const std::string& path) : m_handle(load(path)) {
    // A constructor that throws gets no destructor call, so a failed lookup must release the
    // handle here.
    try {
        init = entryPoint<decltype(init)>("init");
        deinit = entryPoint<decltype(deinit)>("deinit");
        open = entryPoint<decltype(open)>("Open");
        stop = entryPoint<decltype(stop)>("Stop");
        close = entryPoint<decltype(close)>("Close");
        setPriority = entryPoint<decltype(setPriority)>("SetPriority");
        setOutputDevice = entryPoint<decltype(setOutputDevice)>("SetOutputDevice");
        play = entryPoint<decltype(play)>("Play");
    } catch (...) {
        ::dlclose(m_handle);
        throw;
    }
}

MpegLibrary::~MpegLibrary() {
    ::dlclose(m_handle);
}

template <typename Function> Function MpegLibrary::entryPoint(const char* name) {
    void* address = ::dlsym(m_handle, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("the library lacks the entry point ") + name);
    }
    return reinterpret_cast<Function>(address);
}

void keepAlsaLoaded() {
    // The static runs dlopen once and the handle is never closed, which keeps alsa-lib loaded; a
    // failed load is ignored.
    static void* const alsa = ::dlopen("libasound.so.2", RTLD_NOW);
    static_cast<void>(alsa);
}

} // namespace mpegdll::testing
