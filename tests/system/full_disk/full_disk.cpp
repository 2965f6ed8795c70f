/*
 * Makes writes fail for lack of room, in one of two ways that the constructor picks and m_mounted
 * remembers. On a tmpfs of its own, fill() eats the free space with a filler file and makeRoom()
 * deletes it. Otherwise fill() lowers the process's soft file size limit and makeRoom() puts the
 * saved value back. The destructor undoes whichever was used, so a test may end while the disk is
 * still full.
 */
#include "tests/system/full_disk/full_disk.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus::testing {
namespace {

constexpr const char* kFillerName = "filler";
// Room that a file keeps when the limit stands in for a full disk.
constexpr rlim_t kSlack = 100;

// Mounts made from here on stay inside this process and vanish with it.
bool ownMountNamespace() {
    // Being static, this runs once per process and later disks share the result. Private
    // propagation keeps the mounts from spreading back to the parent namespace.
    static const bool own = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

rlimit fileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    return limit;
}

bool setFileSizeLimit(rlim_t soft) {
    rlimit limit = fileSizeLimit();
    // The hard limit stays as it is, so the soft one can be raised again without privileges.
    limit.rlim_cur = soft;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

FullDisk::FullDisk() {
    // mkdtemp writes the final name over the X's in this buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarabus-full-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_folder = pattern;
    m_fileSizeLimit = fileSizeLimit().rlim_cur;
    m_mounted = ownMountNamespace() && ::mount("tarabus-full", m_folder.c_str(), "tmpfs",
                                               MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
    // Past the limit a write fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    // The unmount comes before the removal below, since a mount point cannot be removed.
    if (m_mounted) {
        ::umount2(m_folder.c_str(), MNT_DETACH);
    } else {
        setFileSizeLimit(m_fileSizeLimit);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void FullDisk::fill(const std::string& growingFile) {
    if (!m_mounted) {
        struct stat info {};
        // A missing file counts as empty. A file of 12 bytes gives a limit of 112, so 100 more
        // bytes fit.
        const rlim_t size = ::stat(growingFile.c_str(), &info) == 0 ? info.st_size : 0;
        if (!setFileSizeLimit(size + kSlack)) {
            throw std::runtime_error("cannot limit the file size");
        }
        return;
    }
    const std::string filler = m_folder + "/" + kFillerName;
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes use up what was too small for a whole block.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

void FullDisk::makeRoom() {
    if (m_mounted) {
        ::unlink((m_folder + "/" + kFillerName).c_str());
    } else {
        setFileSizeLimit(m_fileSizeLimit);
    }
}

} // namespace tarabus::testing
