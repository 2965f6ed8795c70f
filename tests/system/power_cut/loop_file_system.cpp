/*
 * Builds a throwaway ext4 file system in an image file, mounts it through a loop device, and can
 * shut it down abruptly and mount it again. make() checks the machine first, then creates the
 * folder, image and mount in that order, handing back an owner whose destructor undoes them. The
 * usual sequence is make(), writes under the mount point, cutPower(), then remount() to see what
 * survived. The flag m_mounted tells remount() and the destructor whether there is something to
 * unmount.
 */
#include "tests/system/power_cut/loop_file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// The shutdown request of ext4 and its flag that skips the journal flush,
// as the kernel defines them.
#ifndef EXT4_IOC_SHUTDOWN
#define EXT4_IOC_SHUTDOWN _IOR('X', 125, __u32)
#endif
#ifndef EXT4_GOING_FLAGS_NOLOGFLUSH
#define EXT4_GOING_FLAGS_NOLOGFLUSH 0x2
#endif

namespace tarabus::testing {
namespace {

// Runs the program with its arguments, output discarded; true on exit 0.
bool runQuietly(const std::vector<std::string>& command) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        // execvp takes an array of non-const pointers closed by a null one. The pointers refer to
        // the strings in `command`, which stay alive in the child's copy of memory until the exec.
        std::vector<char*> argv;
        for (const auto& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends, so it is retried on EINTR.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal counts as a failure, and so does one that could not be started,
    // which exits with 127.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Looks in these four folders only and does not consult the PATH variable.
bool onPath(const char* program) {
    for (const char* folder : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"}) {
        if (::access((std::string(folder) + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<LoopFileSystem> LoopFileSystem::make(std::string& whyNot) {
    if (::geteuid() != 0) {
        whyNot = "a loop mount needs root";
        return std::nullopt;
    }
    if (::access("/dev/loop-control", R_OK | W_OK) != 0 || !onPath("mkfs.ext4") ||
        !onPath("mount")) {
        whyNot = "no loop devices, mkfs.ext4 or mount on this machine";
        return std::nullopt;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarabus-power-cut-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on `pattern` holds the name of the real
    // folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        whyNot = "no temporary folder";
        return std::nullopt;
    }
    // Takes ownership as soon as the folder exists, so that each later return also removes it.
    LoopFileSystem system(pattern);
    const std::string image = pattern + "/image";
    std::filesystem::create_directory(system.m_mountPoint);
    // resize_file needs an existing file, so the comma expression first creates an empty one and
    // then yields its path. It grows to 64 * 1024 * 1024 = 67108864 bytes.
    std::filesystem::resize_file((std::fclose(std::fopen(image.c_str(), "w")), image),
                                 64ull * 1024 * 1024);
    if (!runQuietly({"mkfs.ext4", "-q", "-F", image}) || !system.mount()) {
        whyNot = "the machine refused to make or loop-mount an ext4 image";
        return std::nullopt;
    }
    // Set only after the mount succeeded; on the failure path above, the destructor removes the
    // folder without unmounting.
    system.m_mounted = true;
    return system;
}

LoopFileSystem::LoopFileSystem(std::string folder)
    : m_folder(std::move(folder)), m_mountPoint(m_folder + "/mnt") {}

// Empties the source's folder name, which its destructor takes as the sign that it owns nothing.
// Without that, returning from make() would unmount and delete what the caller just received.
LoopFileSystem::LoopFileSystem(LoopFileSystem&& other) noexcept
    : m_folder(std::exchange(other.m_folder, {})), m_mountPoint(std::move(other.m_mountPoint)),
      m_mounted(std::exchange(other.m_mounted, false)) {}

LoopFileSystem::~LoopFileSystem() {
    if (m_folder.empty()) {
        return;
    }
    // Unmounting comes first, since remove_all would otherwise descend into the mounted file
    // system.
    if (m_mounted) {
        unmount();
    }
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

bool LoopFileSystem::mount() const {
    return runQuietly({"mount", "-t", "ext4", "-o", "loop", m_folder + "/image", m_mountPoint});
}

// The loop device of "-o loop" detaches itself once unmounted; a lazy
// unmount is the fallback while a killed writer's descriptors still close.
void LoopFileSystem::unmount() const {
    if (::umount2(m_mountPoint.c_str(), 0) != 0) {
        ::umount2(m_mountPoint.c_str(), MNT_DETACH);
    }
}

// The request goes through a descriptor on the mount's root directory. The mount itself remains
// and m_mounted stays true, so remount() has to follow before the files can be used again.
void LoopFileSystem::cutPower() const {
    const int root = ::open(m_mountPoint.c_str(), O_RDONLY | O_DIRECTORY);
    __u32 flags = EXT4_GOING_FLAGS_NOLOGFLUSH;
    ::ioctl(root, EXT4_IOC_SHUTDOWN, &flags);
    ::close(root);
}

bool LoopFileSystem::remount() {
    if (m_mounted) {
        unmount();
        // Cleared before the new attempt and then set from its result, so after a failed mount the
        // destructor only removes the folder.
        m_mounted = false;
    }
    m_mounted = mount();
    return m_mounted;
}

} // namespace tarabus::testing
