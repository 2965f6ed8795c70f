// The exported entry points. Each hands its call to the one DecoderLibrary and
// turns anything thrown into the call's refusal: no exception crosses into the
// host, which is not necessarily C++ at all.

#include "mpegdll/decoder_library.h"
#include "mpegdll/mpegdll.h"

#define MPEGDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <typename Result, typename Call> Result guarded(Result refusal, Call call) noexcept {
    try {
        return call(mpegdll::DecoderLibrary::instance());
    } catch (...) {
        return refusal;
    }
}

using mpegdll::DecoderLibrary;

} // namespace

MPEGDLL_EXPORT int32_t init(void) {
    return guarded<int32_t>(0, [](DecoderLibrary& library) { return library.initialise(); });
}

MPEGDLL_EXPORT int32_t deinit(void) {
    return guarded<int32_t>(0, [](DecoderLibrary& library) { return library.deinitialise(); });
}

MPEGDLL_EXPORT uint8_t Open(const char* name) {
    return guarded<uint8_t>(0, [name](DecoderLibrary& library) { return library.open(name); });
}

MPEGDLL_EXPORT uint8_t Stop(void) {
    return guarded<uint8_t>(0, [](DecoderLibrary& library) { return library.stop(); });
}

MPEGDLL_EXPORT uint8_t Close(void) {
    return guarded<uint8_t>(0, [](DecoderLibrary& library) { return library.close(); });
}

MPEGDLL_EXPORT uint8_t SetPriority(int32_t /*priority*/) {
    return 1;
}

MPEGDLL_EXPORT uint8_t SetOutputDevice(int32_t device, const char* name) {
    return guarded<uint8_t>(
        0, [device, name](DecoderLibrary& library) { return library.chooseOutput(device, name); });
}

MPEGDLL_EXPORT int32_t Play(int32_t start, int32_t end, uint16_t* /*data*/) {
    return guarded<int32_t>(MPEGDLL_PLAY_FAILED, [start, end](DecoderLibrary& library) {
        return library.play(start, end);
    });
}
