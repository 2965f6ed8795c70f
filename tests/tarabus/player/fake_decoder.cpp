// A stand-in for the decoder library, built in several forms: each entry point
// can be left out (FAKE_WITHOUT_<name>), and FAKE_WIDE_BOOLEANS makes the
// Boolean entry points return 32 bits, so that a result whose lowest byte is
// zero shows whether the caller reads only that byte. Every call is recorded
// with what it received; the test reads the record and sets the results
// through the fake* exports.
#include <cstdint>
#include <map>
#include <string>

#ifdef FAKE_WIDE_BOOLEANS
using BooleanResult = std::int32_t;
#else
#include "mpegdll/mpegdll.h"
using BooleanResult = std::uint8_t;
#endif

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string calls;
std::map<std::string, std::int32_t> results;
const void* playDataAddress = nullptr;

std::int32_t result(const std::string& entryPoint) {
    const auto found = results.find(entryPoint);
    if (found != results.end()) {
        return found->second;
    }
    return entryPoint == "Play" ? 0 : 1;
}

std::int32_t record(const std::string& entryPoint, const std::string& arguments = "") {
    calls += entryPoint + arguments + "\n";
    return result(entryPoint);
}

std::string quoted(const char* text) {
    return text == nullptr ? std::string("null") : "'" + std::string(text) + "'";
}

} // namespace

FAKE_EXPORT const char* fakeCalls() {
    return calls.c_str();
}

FAKE_EXPORT void fakeSetResult(const char* entryPoint, std::int32_t value) {
    results[entryPoint] = value;
}

FAKE_EXPORT void fakeReset() {
    calls.clear();
    results.clear();
    playDataAddress = nullptr;
}

FAKE_EXPORT const void* fakePlayDataAddress() {
    return playDataAddress;
}

#ifndef FAKE_WITHOUT_init
FAKE_EXPORT std::int32_t init() {
    return record("init");
}
#endif

#ifndef FAKE_WITHOUT_deinit
FAKE_EXPORT std::int32_t deinit() {
    return record("deinit");
}
#endif

#ifndef FAKE_WITHOUT_Open
FAKE_EXPORT BooleanResult Open(const char* name) {
    return static_cast<BooleanResult>(record("Open", " " + quoted(name)));
}
#endif

#ifndef FAKE_WITHOUT_Stop
FAKE_EXPORT BooleanResult Stop() {
    return static_cast<BooleanResult>(record("Stop"));
}
#endif

#ifndef FAKE_WITHOUT_Close
FAKE_EXPORT BooleanResult Close() {
    return static_cast<BooleanResult>(record("Close"));
}
#endif

#ifndef FAKE_WITHOUT_SetPriority
FAKE_EXPORT BooleanResult SetPriority(std::int32_t priority) {
    return static_cast<BooleanResult>(record("SetPriority", " " + std::to_string(priority)));
}
#endif

#ifndef FAKE_WITHOUT_SetOutputDevice
FAKE_EXPORT BooleanResult SetOutputDevice(std::int32_t device, const char* name) {
    return static_cast<BooleanResult>(
        record("SetOutputDevice", " " + std::to_string(device) + " " + quoted(name)));
}
#endif

#ifndef FAKE_WITHOUT_Play
FAKE_EXPORT std::int32_t Play(std::int32_t start, std::int32_t end, std::uint16_t* data) {
    playDataAddress = data;
    const std::string value = data == nullptr ? "null" : std::to_string(*data);
    return record("Play", " " + std::to_string(start) + " " + std::to_string(end) + " " + value);
}
#endif
