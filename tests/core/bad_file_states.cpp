/*
 * Turns a good file into one of the bad states on disk and gives each state a readable name.
 * putInBadState reads the content before it touches the path, since several states are built from
 * it after the file has been emptied or removed. A helper then writes bytes back, or a system call
 * puts another kind of entry in the file's place.
 */
#include "tests/core/bad_file_states.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace tarabus::testing {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // The flush brings a failed write into the result; left to the destructor it would go
    // unnoticed.
    return static_cast<bool>(file.flush());
}

std::string binary10MB() {
    // For a fixed seed mt19937 gives the same sequence everywhere, so each run writes the same
    // bytes.
    std::mt19937 random(26);
    std::string bytes(10 * 1024 * 1024, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

} // namespace

const char* badFileStateName(BadFileState state) {
    switch (state) {
    case BadFileState::Missing:
        return "missing";
    case BadFileState::Unreadable:
        return "unreadable";
    case BadFileState::Link:
        return "link";
    case BadFileState::Folder:
        return "folder";
    case BadFileState::Fifo:
        return "FIFO";
    case BadFileState::Empty:
        return "empty";
    case BadFileState::Binary10MB:
        return "10 MB binary";
    case BadFileState::Cut:
        return "cut";
    }
    return "";
}

bool putInBadState(const std::string& path, BadFileState state) {
    const std::string good = readAll(path);
    std::error_code error;
    switch (state) {
    case BadFileState::Missing:
        return !std::filesystem::remove(path, error) || !error;
    case BadFileState::Unreadable:
        // The content goes in before the mode, since a file of mode 0 may refuse to be opened for
        // writing.
        return writeAll(path, good) && ::chmod(path.c_str(), 0) == 0;
    case BadFileState::Link:
        std::filesystem::remove(path, error);
        std::filesystem::create_symlink(path + ".target", path, error);
        return !error && writeAll(path + ".target", good);
    case BadFileState::Folder:
        std::filesystem::remove(path, error);
        return std::filesystem::create_directory(path, error);
    case BadFileState::Fifo:
        std::filesystem::remove(path, error);
        return ::mkfifo(path.c_str(), 0666) == 0;
    case BadFileState::Empty:
        return writeAll(path, {});
    case BadFileState::Binary10MB:
        return writeAll(path, binary10MB());
    case BadFileState::Cut:
        // Half and one byte more: 11 bytes leave 6, and empty content stays empty.
        return writeAll(path, good.substr(0, good.size() / 2 + 1));
    }
    return false;
}

} // namespace tarabus::testing
