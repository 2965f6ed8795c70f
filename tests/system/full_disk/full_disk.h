#pragma once

#include <string>

namespace tarabus::testing {

// A folder whose file system can be filled up. Where the test may mount (as
// root, in a mount namespace of its own) it is a small tmpfs that really runs
// full; elsewhere a limit on the size of every file the process writes
// (RLIMIT_FSIZE) stands in for it, with the same effect on a write: part of
// it lands, then the write fails.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    const std::string& folder() const { return m_folder; }
    bool isRealFileSystem() const { return m_mounted; }

    // Takes the free space away: afterwards `growingFile` can grow by less
    // than a few kilobytes.
    void fill(const std::string& growingFile);

    // Gives the space back.
    void makeRoom();

private:
    std::string m_folder;
    bool m_mounted = false;
    unsigned long long m_fileSizeLimit = 0; // as it was before
};

} // namespace tarabus::testing
