#include "core/convert_error.h"
#include "core/error_log.h"
#include "core/in_out_error.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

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

} // namespace
} // namespace tarabus
