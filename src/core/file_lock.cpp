/*
 * Takes file locks by polling: each attempt returns at once, and retryWithin repeats it until a
 * deadline. The attempts leave errno as the failed call set it, and retryWithin reads it to tell a
 * held lock from other failures, so nothing that may change errno can come between. FolderLock
 * keeps its own descriptor, whose closing ends the lock.
 */
#include "core/file_lock.h"

#include "core/file_error.h"
#include "core/file_locked_error.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tarabus {
namespace {

constexpr std::chrono::milliseconds kPollPause{2};

bool tryLock(int fd, LockKind kind) {
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool tryLockForWriting(int fd) {
    // The zeroed start and length cover the file from its first byte to its end, however far it
    // grows, so appended bytes are locked too.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Tries until `attempt` succeeds, or fails for another reason than a lock
// that someone else holds, or the wait runs out.
template <typename Attempt> bool retryWithin(std::chrono::milliseconds wait, Attempt attempt) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!attempt()) {
        const bool heldElsewhere = errno == EWOULDBLOCK || errno == EAGAIN || errno == EACCES;
        // The deadline is checked only after a failed attempt, so a wait of zero still tries once.
        if (!heldElsewhere || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollPause);
    }
    return true;
}

} // namespace

bool lockWithin(int fd, LockKind kind, std::chrono::milliseconds wait) {
    return retryWithin(wait, [&] { return tryLock(fd, kind); });
}

bool lockForWritingWithin(int fd, std::chrono::milliseconds wait) {
    return retryWithin(wait, [&] { return tryLockForWriting(fd); });
}

FolderLock::FolderLock(const std::string& folder, const std::string& fileName,
                       std::chrono::milliseconds wait)
    : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) {
        throw EInOutError(errno == ENOENT || errno == ENOTDIR ? kPathNotFound
                                                              : fileErrorFromErrno(errno));
    }
    // A constructor that throws never gets its destructor run, so the descriptor is closed here
    // before the throw.
    if (!lockWithin(m_fd, LockKind::Exclusive, wait)) {
        ::close(m_fd);
        throw EFileLocked(fileName);
    }
}

FolderLock::~FolderLock() {
    ::close(m_fd);
}

} // namespace tarabus
