/*
 * Checks the conversation log against real files in a temporary folder, and the texts of the lines
 * written to it. A log is opened, takes lines and is closed; open() returns 0 or an error code,
 * while writeLine() and close() raise EInOutError. The tests read the file back byte by byte,
 * because line ends and whatever a crash left behind are part of what is promised. The log_lines
 * functions only build strings and are compared without a file.
 */
#include "core/conversation_log.h"
#include "core/file_error.h"
#include "core/in_out_error.h"
#include "core/log_lines.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::readFile;
using testing::TempFolder;
using namespace std::string_view_literals;

TEST(ConversationLog, CreatesTheFileAndWritesEachLineAtOnce) {
    TempFolder folder;
    ConversationLog log;
    ASSERT_EQ(log.open(folder.file("zapisy.txt")), 0);
    log.writeLine(log_lines::sessionSeparator());
    log.writeLine(log_lines::userLine(cp("Čau!")));
    // Nothing waits in a buffer: the lines are on disk before the log closes.
    EXPECT_EQ(readFile(folder.file("zapisy.txt")), " \r\nC: " + cp("Čau!") + "\r\n");
    log.close();
    EXPECT_FALSE(log.isOpen());
}

// The old content stays and the new line follows it; a computer line with no text still gets its
// prefix and line end.
TEST(ConversationLog, AppendsToAnExistingLog) {
    TempFolder folder;
    const auto path = folder.write("zapisy.txt", "old\r\n");
    ConversationLog log;
    ASSERT_EQ(log.open(path), 0);
    log.writeLine(log_lines::computerLine(""));
    log.close();
    EXPECT_EQ(readFile(path), "old\r\nP: \r\n");
}

// The content is held as string_view, since some cases contain NUL bytes and a plain C string
// would end at the first one.
struct TornEndCase {
    const char* title;
    std::string_view before;
    std::string_view after; // once the session's first line is written
};

// Lets GoogleTest name the failing case by its title.
void PrintTo(const TornEndCase& c, std::ostream* out) {
    *out << c.title;
}

class ConversationLogEnd : public ::testing::TestWithParam<TornEndCase> {};

// A crash can cut the last line off, a power cut leave NUL bytes in place of
// the lines last written: the next session starts on a line of its own, and
// every byte that was there stays.
TEST_P(ConversationLogEnd, TheNextSessionStartsOnALineOfItsOwn) {
    TempFolder folder;
    const auto path = folder.write("zapisy.txt", GetParam().before);
    ConversationLog log;
    ASSERT_EQ(log.open(path), 0);
    log.writeLine(log_lines::sessionSeparator());
    log.close();
    EXPECT_EQ(readFile(path), GetParam().after);
}

// Each expected text is the old content, a line end if one was missing, and the separator line "
// \r\n". What counts is the last byte: after LF nothing is added, after a lone CR only the LF, and
// after anything else, NUL included, CR LF. The `sv` suffix keeps the NUL bytes in the literals,
// whose length would otherwise stop at the first of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversationLogEnd,
    ::testing::Values(TornEndCase{"empty", "", " \r\n"},
                      TornEndCase{"whole line", "P: ahoj\r\n", "P: ahoj\r\n \r\n"},
                      TornEndCase{"line cut off", "P: aho", "P: aho\r\n \r\n"},
                      TornEndCase{"cut between CR and LF", "P: ahoj\r", "P: ahoj\r\n \r\n"},
                      TornEndCase{"LF alone ends a line", "P: ahoj\n", "P: ahoj\n \r\n"},
                      TornEndCase{"NUL bytes after a whole line", "P: ahoj\r\n\0\0\0\0"sv,
                                  "P: ahoj\r\n\0\0\0\0\r\n \r\n"sv},
                      TornEndCase{"NUL bytes only", "\0\0"sv, "\0\0\r\n \r\n"sv}));

// The same object can be opened again after close(). The file then ends with LF, so the second
// opening adds nothing between the two lines.
TEST(ConversationLog, AReopenedLogGoesOnWithoutAnEmptyLine) {
    TempFolder folder;
    const auto path = folder.file("zapisy.txt");
    ConversationLog log;
    ASSERT_EQ(log.open(path), 0);
    log.writeLine("C: ahoj");
    log.close(); // the viewer shows the log
    ASSERT_EQ(log.open(path), 0);
    log.writeLine("P: nazdar");
    log.close();
    EXPECT_EQ(readFile(path), "C: ahoj\r\nP: nazdar\r\n");
}

TEST(ConversationLog, WritingOrClosingALogThatIsNotOpenRaises103) {
    ConversationLog log;
    // Caught by hand rather than with EXPECT_THROW, so that the code and the message can be
    // checked; FAIL() is reached when nothing is raised.
    try {
        log.writeLine("C: x");
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), kFileNotOpen);
        EXPECT_STREQ(error.what(), "File not open");
    }
    EXPECT_THROW(log.close(), EInOutError);
}

// On Linux /dev/full opens normally and refuses every write for lack of space. The error has to
// come from writeLine itself: a line waiting in a buffer would not report it until later.
TEST(ConversationLog, AFailedWriteRaises) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    ConversationLog log;
    ASSERT_EQ(log.open("/dev/full"), 0);
    EXPECT_THROW(log.writeLine("P: x"), EInOutError);
}

// A path inside the temporary folder that cannot be opened as a log, and the code that open()
// returns for it.
struct OpenFailure {
    const char* name;
    int expectedCode;
};

class ConversationLogOpenFailures : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(ConversationLogOpenFailures, ReportTheirCodeAndStayClosed) {
    TempFolder folder;
    // The folder and the file stand in the way of two of the cases; the first case needs its
    // folder to be absent.
    std::filesystem::create_directory(folder.file("folder-not-a-file"));
    folder.write("a-file", "x");
    ConversationLog log;
    EXPECT_EQ(log.open(folder.file(GetParam().name)), GetParam().expectedCode);
    EXPECT_FALSE(log.isOpen());
    // After a failed opening a line raises an error instead of being lost silently.
    EXPECT_THROW(log.writeLine("C: x"), EInOutError);
}

// In the last case a file stands where a folder is needed, which gives the same code as a missing
// folder.
INSTANTIATE_TEST_SUITE_P(Cases, ConversationLogOpenFailures,
                         ::testing::Values(OpenFailure{"missing-user/zapisy.txt", kPathNotFound},
                                           OpenFailure{"folder-not-a-file", kAccessDenied},
                                           OpenFailure{"a-file/zapisy.txt", kPathNotFound}));

// In a shared installation another user may plant a link in the user's
// folder, or put a link in place of the folder: nothing is written through it.
TEST(ConversationLog, NoLinkInTheProfileIsFollowedAndNoPipeWaitedFor) {
    TempFolder folder;
    const auto target = folder.write("target", "private\r\n");
    std::filesystem::create_directory(folder.file("user"));
    std::filesystem::create_symlink(target, folder.file("user/zapisy.txt"));
    std::filesystem::create_symlink(folder.file("user"), folder.file("linked-user"));
    // Opening a pipe for writing normally waits until something reads from it. Nothing does here,
    // so an open() that waited would hang the test.
    ASSERT_EQ(::mkfifo(folder.file("pipe-user-zapisy.txt").c_str(), 0666), 0);
    for (const char* path : {"user/zapisy.txt", "linked-user/zapisy.txt", "pipe-user-zapisy.txt"}) {
        ConversationLog log;
        EXPECT_EQ(log.open(folder.file(path)), kAccessDenied) << path;
        EXPECT_FALSE(log.isOpen());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("user/target")));
    // Unchanged content shows that opening neither emptied the target nor added a line end to it.
    EXPECT_EQ(readFile(target), "private\r\n");
}

struct FooterCase {
    int hours, minutes, seconds, sentences;
    const char* utf8Footer;
};

class SessionFooter : public ::testing::TestWithParam<FooterCase> {};

// The padding applies to the time and sets a least width: 1, 5 and 9 give 01:05:09, while 123
// hours keep their three digits. The number of sentences is written as it is, so 3 stays "3".
TEST_P(SessionFooter, PadsEachNumberToTwoDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(log_lines::sessionFooter(c.hours, c.minutes, c.seconds, c.sentences),
              cp(c.utf8Footer));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionFooter,
    ::testing::Values(FooterCase{1, 5, 9, 3, "Doba rozhovoru: 01:05:09   Napsaných vět: 3"},
                      FooterCase{12, 0, 0, 0, "Doba rozhovoru: 12:00:00   Napsaných vět: 0"},
                      FooterCase{123, 59, 59, 1042,
                                 "Doba rozhovoru: 123:59:59   Napsaných vět: 1042"}));

TEST(LogLines, HeaderAndPrefixes) {
    EXPECT_EQ(log_lines::sessionHeader(cp("pátek 20. prosince 2024"), "11:42:05"),
              cp("* Program Tarabus spuštěn dne pátek 20. prosince 2024 v 11:42:05."));
    // The text follows the prefix "C: " untrimmed, so a single space gives two spaces at the end.
    EXPECT_EQ(log_lines::userLine(" "), "C:  ");
    EXPECT_EQ(log_lines::computerLine("Nazdar!"), "P: Nazdar!");
}

} // namespace
} // namespace tarabus
