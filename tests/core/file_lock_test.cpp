/*
 * Checks the locks that keep copies of the program from changing one file at once, by folder and
 * by open descriptor. Most rivals live in one process: a first lock is held, a second attempt must
 * give up after a short wait, and a retry after the release must succeed. The last test needs a
 * second process, because its rival runs as another user.
 */
#include "core/file_lock.h"
#include "core/file_locked_error.h"
#include "core/in_out_error.h"
#include "tests/core/processes.h"
#include "tests/core/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::TempFolder;
namespace fs = std::filesystem;

// Passed wherever a lock is expected to be refused, so that a refusal takes about 20 ms.
constexpr std::chrono::milliseconds kShortWait{20};

TEST(FolderLock, ALockThatAnotherCopyKeepsGivesACzechMessageAfterTheWait) {
    TempFolder folder;
    {
        const FolderLock held(folder.path(), "profily.txt");
        try {
            const FolderLock waiting(folder.path(), "profily.txt", kShortWait);
            FAIL() << "a second lock was taken";
        } catch (const EFileLocked& error) {
            EXPECT_EQ(error.message(), cp("Soubor profily.txt právě upravuje jiná kopie programu. "
                                          "Zkuste to prosím za chvíli znovu."));
        }
    }
    // The inner block has ended and released the lock, so the same short wait is now enough.
    EXPECT_NO_THROW(FolderLock(folder.path(), "profily.txt", kShortWait));
    EXPECT_TRUE(fs::is_empty(folder.path())); // nothing is made for the lock
}

TEST(FolderLock, AMissingFolderIsAPathNotFound) {
    TempFolder folder;
    try {
        const FolderLock lock(folder.file("profily"), "profily.txt", kShortWait);
        FAIL() << "a missing folder was locked";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), 3);
    }
}

TEST(FileLock, SharedLocksGoTogetherAndKeepAnExclusiveOneWaiting) {
    TempFolder folder;
    const auto path = folder.write("tarabus.ini", "");
    // Each open() gives an open file description of its own. The test needs locks that belong to
    // it: locks owned by the process would not shut out another descriptor of the same process.
    const int first = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int second = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int writer = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(lockWithin(first, LockKind::Shared, kShortWait));
    EXPECT_TRUE(lockWithin(second, LockKind::Shared, kShortWait));
    EXPECT_FALSE(lockWithin(writer, LockKind::Exclusive, kShortWait));
    ::close(first);
    ::close(second);
    EXPECT_TRUE(lockWithin(writer, LockKind::Exclusive, kShortWait));
    ::close(writer);
}

// A shared profile folder that one user made, readable and not writable for
// the others, still locks for another user, and keeps that user out while
// the first one holds it.
TEST(FolderLock, AnotherUserWaitsForTheLockOfOneUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run a copy as another user";
    }
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const FolderLock held(folder.path(), "profily.txt");
    const auto asAnotherUser = [&](int) {
        // The group goes first: once setuid has given up root, setgid to another group would be
        // refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) { // nobody
            return false;
        }
        try {
            const FolderLock other(folder.path(), "profily.txt", kShortWait);
            // Getting the lock is the failure here, so it reports false.
            return false;
        } catch (const EFileLocked&) {
            return true;
        }
    };
    EXPECT_EQ(testing::failedProcesses(1, asAnotherUser), 0);
}

} // namespace
} // namespace tarabus
