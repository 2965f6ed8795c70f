#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarabus::platform {
namespace {

bool isBareName(const std::string& path) {
    return path.find('/') == std::string::npos;
}

// Where the library is loaded from: the own folder for a bare name found
// there, otherwise the path as given, which for a bare name lets the system
// search for it.
std::string pathToLoad(const std::string& path, const std::string& ownFolder) {
    if (isBareName(path) && !ownFolder.empty()) {
        const std::string inOwnFolder = ownFolder + path;
        if (::access(inOwnFolder.c_str(), F_OK) == 0) {
            return inOwnFolder;
        }
    }
    return path;
}

// The loader opens the file as it is and would wait for a writer at a
// named pipe in the library's place: only a regular file (or a name that the
// system searches for) is handed to it.
void* load(const std::string& path) {
    struct stat info {};
    if (!isBareName(path) && (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))) {
        return nullptr;
    }
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

DynamicLibrary::DynamicLibrary(const std::string& path, const std::string& ownFolder)
    : m_handle(load(pathToLoad(path, ownFolder))) {}

DynamicLibrary::~DynamicLibrary() {
    unload();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        unload();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

// dlsym also searches the libraries that this one depends on; a name found
// there is not this library's export and would be called with the wrong
// contract.
void* DynamicLibrary::symbol(const char* name) const {
    if (m_handle == nullptr) {
        return nullptr;
    }
    void* const address = ::dlsym(m_handle, name);
    link_map* ownMap = nullptr;
    link_map* definingMap = nullptr;
    Dl_info info{};
    if (address == nullptr || ::dlinfo(m_handle, RTLD_DI_LINKMAP, &ownMap) != 0 ||
        ::dladdr1(address, &info, reinterpret_cast<void**>(&definingMap), RTLD_DL_LINKMAP) == 0 ||
        definingMap != ownMap) {
        return nullptr;
    }
    return address;
}

void DynamicLibrary::release() {
    m_handle = nullptr;
}

void DynamicLibrary::unload() {
    if (m_handle != nullptr) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

} // namespace tarabus::platform
