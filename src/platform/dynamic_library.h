#pragma once

#include <string>

namespace tarabus::platform {

// A shared library loaded at run time, unloaded when the object goes away.
// An empty object holds no library.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    // Loads the library at `path`. A bare file name (no '/') is looked for in
    // `ownFolder` (with its trailing '/') first, as a program expects of the
    // libraries it ships, and only when it is not there where the system looks
    // for libraries. The object stays empty when the library cannot be loaded,
    // and when anything but a regular file (a named pipe, a folder) lies at
    // the path: the loader would open a pipe and wait for its writer.
    DynamicLibrary(const std::string& path, const std::string& ownFolder);
    ~DynamicLibrary();
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool isLoaded() const { return m_handle != nullptr; }

    // The address of the function or object that the library itself exports
    // under exactly `name`; nullptr when it does not (a name that only one of
    // its own dependencies exports included) or when nothing is loaded.
    void* symbol(const char* name) const;
    template <typename Function> Function function(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }

    // Forgets the library without unloading it: it stays loaded for the rest
    // of the process, so that code it still runs in a thread of its own keeps
    // its place in memory.
    void release();

private:
    void unload();

    void* m_handle = nullptr;
};

} // namespace tarabus::platform
