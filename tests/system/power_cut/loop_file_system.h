#pragma once

#include <optional>
#include <string>

namespace tarabus::testing {

// A small ext4 file system in an image file, mounted on a loop device (the
// mount's own loop device, which goes with the unmount). Everything it made
// is unmounted and removed when it goes, however the test ends; where the
// machine allows no loop mount (not root, no loop devices, no mkfs.ext4)
// make() tells why.
class LoopFileSystem {
public:
    // The mounted file system, or nothing with `whyNot` set.
    static std::optional<LoopFileSystem> make(std::string& whyNot);

    LoopFileSystem(LoopFileSystem&& other) noexcept;
    LoopFileSystem& operator=(LoopFileSystem&&) = delete;
    LoopFileSystem(const LoopFileSystem&) = delete;
    ~LoopFileSystem();

    // The mount point, with a trailing "/".
    std::string root() const { return m_mountPoint + "/"; }

    // Cuts the power: the file system stops at once, its journal not flushed,
    // so what was not flushed to disk is lost as after a power failure.
    void cutPower() const;
    // Unmounts and mounts again; the journal is replayed as after a reboot.
    // False when the mount failed.
    bool remount();

private:
    LoopFileSystem(std::string folder);
    bool mount() const;
    void unmount() const;

    std::string m_folder; // holds the image and the mount point
    std::string m_mountPoint;
    bool m_mounted = false;
};

} // namespace tarabus::testing
