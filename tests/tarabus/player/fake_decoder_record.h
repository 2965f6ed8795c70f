#pragma once

#include <cstdint>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace tarabus::testing {

// The record of a fake decoder library, reached through a handle of the
// test's own on the same file: the player's calls land in the same loaded
// library, and the record outlives the player's unloading of it. The handle
// is never closed: like a host whose player leaves the library loaded, the
// test keeps it for the rest of the process (unloading a library of the C++
// runtime's kind leaves its exit records behind, which LeakSanitizer reports).
class FakeDecoderRecord {
public:
    explicit FakeDecoderRecord(const std::string& libraryPath)
        : m_handle(::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (m_handle == nullptr) {
            throw std::runtime_error("cannot load the fake decoder " + libraryPath);
        }
        reset();
    }
    FakeDecoderRecord(const FakeDecoderRecord&) = delete;
    FakeDecoderRecord& operator=(const FakeDecoderRecord&) = delete;

    // One line per call, oldest first: the entry point and what it received.
    std::string calls() const { return function<const char* (*)()>("fakeCalls")(); }
    void setResult(const std::string& entryPoint, std::int32_t value) const {
        function<void (*)(const char*, std::int32_t)>("fakeSetResult")(entryPoint.c_str(), value);
    }
    void reset() const { function<void (*)()>("fakeReset")(); }
    const void* playDataAddress() const {
        return function<const void* (*)()>("fakePlayDataAddress")();
    }

private:
    template <typename Function> Function function(const char* name) const {
        return reinterpret_cast<Function>(::dlsym(m_handle, name));
    }

    void* m_handle;
};

} // namespace tarabus::testing
