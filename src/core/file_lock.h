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

// An exclusive lock on a folder, held while the object lives: the copies of
// the program that change a shared file in that folder take it for each
// read-modify-write. The folder, not the file, is locked, as the file is
// replaced by a rename. Opening a folder for reading needs nothing but the
// right to read it, which every user of a shared folder has, and creates no
// file, so it works in a folder that takes no new file as well.
class FolderLock {
public:
    // Raises EFileLocked, naming `fileName`, when the wait runs out, and
    // EInOutError when the folder cannot be opened.
    FolderLock(const std::string& folder, const std::string& fileName,
               std::chrono::milliseconds wait = kLockWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd;
};

} // namespace tarabus
