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
using testing::readFile;
using testing::TempFolder;
namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kShortWait{20};

TEST(FileLock, ALockThatAnotherCopyKeepsGivesACzechMessageAfterTheWait) {
    TempFolder folder;
    const auto lockPath = folder.file("profily.lock");
    {
        const FileLock held(lockPath, "profily.txt");
        try {
            const FileLock waiting(lockPath, "profily.txt", kShortWait);
            FAIL() << "a second lock was taken";
        } catch (const EFileLocked& error) {
            EXPECT_EQ(error.message(), cp("Soubor profily.txt právě upravuje jiná kopie programu. "
                                          "Nic se nezměnilo, zkuste to prosím za chvíli znovu."));
        }
    }
    EXPECT_NO_THROW(FileLock(lockPath, "profily.txt", kShortWait));
    EXPECT_TRUE(fs::is_regular_file(lockPath)); // it stays for the next copy
}

TEST(FileLock, SharedLocksGoTogetherAndKeepAnExclusiveOneWaiting) {
    TempFolder folder;
    const auto path = folder.write("tarabus.ini", "");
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

TEST(FileLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    TempFolder folder;
    const auto victim = folder.file("victim");
    fs::create_symlink(victim, folder.file("profily.lock"));
    EXPECT_THROW(FileLock(folder.file("profily.lock"), "profily.txt", kShortWait), EInOutError);
    EXPECT_FALSE(fs::exists(victim));
}

// A lock file that one user made, readable but not writable for the others,
// still locks for another user of the shared folder.
TEST(FileLock, AnotherUserLocksTheLockFileThatOneUserMade) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run a copy as another user";
    }
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const auto lockPath = folder.file("profily.lock");
    const mode_t oldMask = ::umask(022);
    const FileLock held(lockPath, "profily.txt");
    ::umask(oldMask);
    ASSERT_EQ(fs::status(lockPath).permissions() & fs::perms::others_write, fs::perms::none);
    // nobody, in a group of its own
    const auto asAnotherUser = [&](int) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            return false;
        }
        try {
            const FileLock other(lockPath, "profily.txt", kShortWait);
            return false; // the lock that root holds must keep it out
        } catch (const EFileLocked&) {
            return true;
        }
    };
    EXPECT_EQ(testing::failedProcesses(1, asAnotherUser), 0);
}

} // namespace
} // namespace tarabus
