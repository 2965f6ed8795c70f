#include "core/convert_error.h"
#include "core/error_log.h"
#include "core/in_out_error.h"
#include "tests/core/processes.h"
#include "tests/core/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>

namespace tarabus {
namespace {

using testing::readFile;
using testing::TempFolder;
namespace fs = std::filesystem;

// The message goes into the record as it is: NUL bytes are written as they
// are, not cut off and not escaped.
TEST(ErrorLog, TheRecordKeepsTheWholeMessageWithItsNulBytes) {
    const std::string withNul = std::string("1") + '\0' + "2";
    const EConvertError error = EConvertError::invalidInteger(withNul);
    EXPECT_EQ(error_log::message(error), "'" + withNul + "' is not a valid integer value");
    EXPECT_EQ(error_log::message(std::runtime_error("plain")), "plain");
    TempFolder folder;
    const auto path = folder.file("ErrorLog.txt");
    const auto record = error_log::record("24.5.2002 14:03:27", error_log::className(error),
                                          error_log::message(error));
    ASSERT_TRUE(error_log::append(path, record));
    EXPECT_EQ(readFile(path), "24.5.2002 14:03:27 : EConvertError - '" + withNul +
                                  "' is not a valid integer value\r\n");
}

// A shared installation keeps the log among the users' data through a link
// of its own; a link planted there by a user leads nowhere.
TEST(ErrorLog, TheInstallationsLinkIsFollowedOnceAndNoFurther) {
    TempFolder folder;
    fs::create_directory(folder.file("data"));
    fs::create_directory(folder.file("program"));
    const auto log = folder.file("program/ErrorLog.txt");
    fs::create_symlink("../data/ErrorLog.txt", log); // dangling until the first error
    EXPECT_EQ(error_log::throughInstallationLink(log), folder.file("program/../data/ErrorLog.txt"));
    ASSERT_TRUE(error_log::append(log, "first\r\n"));
    EXPECT_EQ(readFile(folder.file("data/ErrorLog.txt")), "first\r\n");

    const auto victim = folder.write("victim", "private\r\n");
    fs::remove(folder.file("data/ErrorLog.txt"));
    fs::create_symlink(victim, folder.file("data/ErrorLog.txt"));
    EXPECT_FALSE(error_log::append(log, "second\r\n"));
    EXPECT_EQ(readFile(victim), "private\r\n");
}

TEST(ErrorLog, APipeInPlaceOfTheLogLosesTheRecordAtOnce) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("ErrorLog.txt").c_str(), 0666), 0);
    EXPECT_FALSE(error_log::append(folder.file("ErrorLog.txt"), "record\r\n"));
}

std::string copysRecord(int copy, int index) {
    return error_log::record("3.1.2027 11:20:45", "EInOutError",
                             "copy " + std::to_string(copy) + " error " + std::to_string(index));
}

// Copies of the program that report errors at the same moment wait for each
// other's record: none is lost, and each stays whole on a line of its own.
TEST(ErrorLog, CopiesReportingAtOnceLoseNoRecord) {
    TempFolder folder;
    const auto path = folder.file("ErrorLog.txt");
    constexpr int kCopies = 8;
    constexpr int kRecords = 500;
    const int failedCopies = testing::failedProcesses(kCopies, [&](int copy) {
        for (int index = 0; index < kRecords; ++index) {
            if (!error_log::append(path, copysRecord(copy, index))) {
                return false;
            }
        }
        return true;
    });
    EXPECT_EQ(failedCopies, 0);
    std::unordered_set<std::string> expected;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (int index = 0; index < kRecords; ++index) {
            expected.insert(copysRecord(copy, index));
        }
    }
    const std::string log = readFile(path);
    std::size_t strayLines = 0;
    for (std::size_t from = 0; from < log.size();) {
        const std::size_t end = log.find("\r\n", from);
        const std::size_t next = end == std::string::npos ? log.size() : end + 2;
        strayLines += expected.erase(log.substr(from, next - from)) == 0;
        from = next;
    }
    EXPECT_EQ(expected.size(), 0u) << "records dropped";
    EXPECT_EQ(strayLines, 0u);
}

// Another process that holds the log's write lock until the object goes, as
// a writer that hangs would.
class HungWriter {
public:
    explicit HungWriter(const std::string& path) {
        int toParent[2];
        if (::pipe(toParent) != 0 || ::pipe(m_release) != 0) {
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(m_release[1]);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            const int fd = ::open(path.c_str(), O_WRONLY);
            const char locked = fd >= 0 && ::fcntl(fd, F_SETLKW, &lock) == 0 ? 'L' : 'F';
            [[maybe_unused]] const auto told = ::write(toParent[1], &locked, 1);
            char byte = 0;
            [[maybe_unused]] const auto released = ::read(m_release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(m_release[0]);
        char locked = 0;
        m_locked = ::read(toParent[0], &locked, 1) == 1 && locked == 'L';
        ::close(toParent[0]);
    }
    ~HungWriter() {
        ::close(m_release[1]);
        if (m_child > 0) {
            ::waitpid(m_child, nullptr, 0);
        }
    }
    HungWriter(const HungWriter&) = delete;
    HungWriter& operator=(const HungWriter&) = delete;

    bool locked() const { return m_locked; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_locked = false;
};

// A writer that hangs while it holds the lock costs the record after the
// wait, and never leaves half a record.
TEST(ErrorLog, ALogThatAHungWriterKeepsLockedLosesTheRecordAfterTheWait) {
    TempFolder folder;
    const auto path = folder.write("ErrorLog.txt", "first\r\n");
    {
        const HungWriter hung(path);
        ASSERT_TRUE(hung.locked());
        EXPECT_FALSE(error_log::append(path, "second\r\n", std::chrono::milliseconds{20}));
        EXPECT_EQ(readFile(path), "first\r\n");
    }
    EXPECT_TRUE(error_log::append(path, "second\r\n", std::chrono::milliseconds{20}));
    EXPECT_EQ(readFile(path), "first\r\nsecond\r\n");
}

} // namespace
} // namespace tarabus
