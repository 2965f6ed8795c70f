#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarabus::fuzzing {

// A folder of this fuzzing process for the files that a target writes,
// removed when the process ends. It lies in memory when the system offers a
// memory file system: the writers make every file durable, which would cost a
// disk flush for each input.
class ScratchFolder {
public:
    ScratchFolder() {
        const bool inMemory = std::filesystem::is_directory("/dev/shm");
        m_path = std::string(inMemory ? "/dev/shm" : "/tmp") + "/tarabus-fuzz-XXXXXX";
        if (::mkdtemp(m_path.data()) == nullptr) {
            throw std::runtime_error("no scratch folder for fuzzing");
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

inline const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

// Writes the bytes as the whole file at `path`.
inline void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace tarabus::fuzzing
