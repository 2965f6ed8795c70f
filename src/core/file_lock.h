#pragma once

#include <chrono>
#include <string>

namespace tarabus {

// How long a copy of the program waits for a lock that another copy holds:
// far longer than any read-modify-write of a shared file takes, and short
// enough that a hung copy gets a message instead of freezing the window.
inline constexpr std::chrono::milliseconds kLockWait{5000};

enum class LockKind { Shared, Exclusive };

// Takes a flock(2) on the open descriptor, waiting up to `wait` for a copy
// that holds it, with a short sleep between tries. A flock belongs to the
// open file: every opening of the file, in this process or another, contends
// for it, and it ends when the last descriptor of that opening is closed.
// False when the wait ran out or the file takes no lock.
bool lockWithin(int fd, LockKind kind, std::chrono::milliseconds wait = kLockWait);

// Takes a write lock on the whole file, an fcntl(2) record lock as other
// programs that write the file take it too, waiting up to `wait` as
// lockWithin does. Such a lock belongs to the process: it keeps other
// processes out, not this one.
bool lockForWritingWithin(int fd, std::chrono::milliseconds wait = kLockWait);

// An exclusive lock on a lock file, held while the object lives. The lock
// file is opened for reading only, so that any user who may read it can lock
// it, whoever created it; it is created when missing (mode 0666 less the
// umask, or as the folder's default ACL has it) and never removed. Neither a
// symbolic link nor a named pipe in its place is followed or waited for.
class FileLock {
public:
    // Raises EFileLocked, naming `fileName`, when the wait runs out, and
    // EInOutError when the lock file can be neither opened nor created.
    FileLock(const std::string& lockPath, const std::string& fileName,
             std::chrono::milliseconds wait = kLockWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

} // namespace tarabus
