/*
 * Reads and writes settings files through IniFile and compares values, the text in memory and the
 * bytes on disk. Tables of cases fix how lines are parsed and where a new key lands; a write
 * changes the text in memory, and flush() carries it to the file. The later tests cover saving
 * under trouble: missing or read-only places, links, pipes, leftovers of an interrupted save, a
 * lock held by another copy, and many processes at once. In the refused saves, what stood on disk
 * must survive.
 */
#include "core/file_error.h"
#include "core/file_lock.h"
#include "core/file_locked_error.h"
#include "core/in_out_error.h"
#include "core/ini_file.h"
#include "tests/core/permissions_enforced.h"
#include "tests/core/processes.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace tarabus {
namespace {

using testing::readFile;
using testing::TempFolder;

// GoogleTest makes a new fixture for each test and each case, so every one starts with its own
// folder.
class IniFileTest : public ::testing::Test {
protected:
    // Writes the file before IniFile is constructed on it, so the object finds the given content
    // on disk.
    IniFile fileWith(std::string_view content) { return IniFile(m_folder.write("t.ini", content)); }
    std::string onDisk() const { return readFile(m_folder.file("t.ini")); }
    // Counts the entries directly in the folder, subfolders included as one each. The tests use it
    // to notice temporary files left behind or files made without need.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(m_folder.path()), {}));
    }

    TempFolder m_folder;
};

struct ReadCase {
    const char* title;
    std::string_view content;
    const char* section;
    const char* key;
    std::optional<std::string_view> value; // nothing: the key is absent
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.title;
}

// Joins the fixture with the parameter interface, so the cases share the helpers with the plain
// tests.
class IniReading : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReading, FindsTheValueOrGivesTheDefault) {
    const auto& c = GetParam();
    const IniFile file = fileWith(c.content);
    // No case stores the text <default>, so an absent key cannot be confused with a key whose
    // value is empty.
    EXPECT_EQ(file.readString(c.section, c.key, "<default>"), c.value.value_or("<default>"));
}

// A section may come in several blocks: with k missing from the first [A], the search passes over
// [B] and finds k=2 under [a]. A header without its closing bracket starts no section, so the key
// below it belongs to none. The NUL case gives its length, 12 bytes, because a view made from the
// bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReading,
    ::testing::Values(
        ReadCase{"plain", "[Nastaveni]\r\nBarvaPisma=clRed\r\n", "Nastaveni", "BarvaPisma",
                 "clRed"},
        ReadCase{"names ignore case", "[NASTAVENI]\r\nbarvapisma=clRed\r\n", "Nastaveni",
                 "BarvaPisma", "clRed"},
        ReadCase{"value keeps its case", "[A]\r\nk=MiXeD\r\n", "a", "K", "MiXeD"},
        ReadCase{"blanks around names and value", "  [ A ]  \r\n \t k \t= \t a  b \t\r\n", "A", "k",
                 "a  b"},
        ReadCase{"LF only", "[A]\nx=1\nk=v\n", "A", "k", "v"},
        ReadCase{"no line end at the end", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"empty value is present", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"value holding =", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"first of two keys", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"section met twice", "[A]\r\nx=1\r\n[B]\r\nk=b\r\n[a]\r\nk=2\r\n", "A", "k", "2"},
        ReadCase{"key of another section", "[B]\r\nk=b\r\n[A]\r\nx=1\r\n", "A", "k", {}},
        ReadCase{"key before any section", "k=0\r\n[A]\r\n", "A", "k", {}},
        ReadCase{"comment", "[A]\r\n;k=1\r\n", "A", "k", {}},
        ReadCase{"line without =", "[A]\r\nk\r\n", "A", "k", {}},
        ReadCase{"no key name", "[A]\r\n=v\r\n", "A", "", {}},
        ReadCase{"unclosed section header", "[A\r\nk=1\r\n", "A", "k", {}},
        ReadCase{"text after the header", "[A] ; note\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"NUL bytes", std::string_view("[A]\r\nk=a\0b\r\n", 12), "A", "k",
                 std::string_view("a\0b", 3)},
        ReadCase{"CP1250 value", "[A]\r\nk=\xE8\xE1p\r\n", "A", "k", "\xE8\xE1p"},
        ReadCase{"empty file", "", "A", "k", {}}));

TEST_F(IniFileTest, AMissingFileReadsEveryKeyAsItsDefault) {
    const IniFile file(m_folder.file("missing.ini"));
    EXPECT_EQ(file.readString("A", "k", "d"), "d");
    EXPECT_EQ(file.readInteger("A", "k", -7), -7);
    EXPECT_TRUE(file.readBool("A", "k", true));
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("missing.ini")));
}

TEST_F(IniFileTest, AHugeLineIsOneValue) {
    // 3 << 20 is 3145728 bytes, all in one line. The key after it shows that parsing goes on
    // correctly behind such a line.
    const std::string big(3 << 20, 'x');
    const IniFile file = fileWith("[A]\r\nk=" + big + "\r\nj=1\r\n");
    EXPECT_EQ(file.readString("A", "k", ""), big);
    EXPECT_EQ(file.readInteger("A", "j", 0), 1);
}

// The two boolean columns tell a number from a text that is none: for a number both are equal, as
// the default plays no part, while for other text each repeats its default.
struct NumberCase {
    std::string_view value;
    std::int32_t integer; // read with the default 99
    bool booleanIfTrue;   // read with the default true
    bool booleanIfFalse;  // read with the default false
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(c.value));
}

class IniNumbers : public IniFileTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(IniNumbers, ReadAsIntegersAndBooleans) {
    const auto& c = GetParam();
    const IniFile file = fileWith("[A]\r\nk=" + std::string(c.value) + "\r\n");
    EXPECT_EQ(file.readInteger("A", "k", 99), c.integer);
    EXPECT_EQ(file.readBool("A", "k", true), c.booleanIfTrue);
    EXPECT_EQ(file.readBool("A", "k", false), c.booleanIfFalse);
}

// Any number other than zero is true, also -3. Hexadecimal may fill all 32 bits, so $FFFFFFFF
// wraps to -1, but decimal 2147483648 is one above the largest 32-bit integer and gives the
// default. Trailing text spoils the whole value: 12abc is not read as 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniNumbers,
    ::testing::Values(NumberCase{"12", 12, true, true}, NumberCase{"0", 0, false, false},
                      NumberCase{"1", 1, true, true}, NumberCase{"-3", -3, true, true},
                      NumberCase{"+4", 4, true, true}, NumberCase{"  7  ", 7, true, true},
                      NumberCase{"$1F", 31, true, true}, NumberCase{"$0", 0, false, false},
                      NumberCase{"0x1F", 31, true, true}, NumberCase{"0X0", 0, false, false},
                      NumberCase{"$FFFFFFFF", -1, true, true}, NumberCase{"yes", 99, true, false},
                      NumberCase{"", 99, true, false}, NumberCase{"12abc", 99, true, false},
                      NumberCase{"1 2", 99, true, false},
                      NumberCase{"2147483648", 99, true, false}));

TEST_F(IniFileTest, AWriteChangesOnlyItsKeyLineAndKeepsEveryOtherLine) {
    IniFile file = fileWith("; top comment\r\n[A]\r\nx=1\r\n;k=comment\r\nk = old\r\n"
                            "not a key line\r\n\r\n[B]\r\nk=b\r\n");
    // The line is found without regard to case or to the blanks around its name, then rewritten
    // with the name as given here: "k = old" becomes "K=new". The commented-out k and the k of [B]
    // must not be taken for it.
    file.writeString("a", "K", "new");
    file.flush();
    EXPECT_EQ(onDisk(), "; top comment\r\n[A]\r\nx=1\r\n;k=comment\r\nK=new\r\n"
                        "not a key line\r\n\r\n[B]\r\nk=b\r\n");
}

TEST_F(IniFileTest, ReadsBetweenWritesFindEveryKeyWhereItNowStands) {
    IniFile file = fileWith("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    // This read comes before the writes on purpose: positions remembered from it would be out of
    // date once a line is put in before [B].
    EXPECT_EQ(file.readString("B", "y", "-"), "2");
    file.writeString("A", "k", "v"); // a new line before [B]
    file.writeString("C", "z", "3"); // a new section at the end
    EXPECT_EQ(file.readString("B", "y", "-"), "2");
    EXPECT_EQ(file.readString("A", "k", "-"), "v");
    EXPECT_EQ(file.readString("A", "x", "-"), "1");
    EXPECT_EQ(file.readString("c", "Z", "-"), "3");
    file.writeString("B", "Y", "4"); // in place
    EXPECT_EQ(file.readString("b", "y", "-"), "4");
}

struct WriteCase {
    const char* title;
    std::string_view before;
    std::string_view after; // after writing A.k=v
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.title;
}

class IniWriting : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

// The text in memory is checked before the flush and the file after it, so a wrong edit can be
// told from a wrong save.
TEST_P(IniWriting, PutsANewKeyAtTheEndOfItsSectionOrANewSectionAtTheEnd) {
    IniFile file = fileWith(GetParam().before);
    file.writeString("A", "k", "v");
    EXPECT_EQ(file.content(), GetParam().after);
    file.flush();
    EXPECT_EQ(onDisk(), GetParam().after);
}

// A new key goes behind the last line of its section that is not blank, which keeps the blank
// lines as a gap before the next header. With two blocks of [A] the first one gets it. Writing
// also evens out line ends: LF becomes CR LF, and a last line without an end gets one. An existing
// header keeps its spelling, while the key takes that of the write.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriting,
    ::testing::Values(
        WriteCase{"empty file", "", "[A]\r\nk=v\r\n"},
        WriteCase{"other section", "[B]\r\nx=1\r\n", "[B]\r\nx=1\r\n[A]\r\nk=v\r\n"},
        WriteCase{"before the blank lines of its section", "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n",
                  "[A]\r\nx=1\r\nk=v\r\n\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"into the first of two blocks", "[A]\r\nx=1\r\n[B]\r\n[A]\r\ny=2\r\n",
                  "[A]\r\nx=1\r\nk=v\r\n[B]\r\n[A]\r\ny=2\r\n"},
        WriteCase{"right after an empty section", "[A]\r\n[B]\r\n", "[A]\r\nk=v\r\n[B]\r\n"},
        WriteCase{"LF lines come back with CR LF", "[A]\nk=old\nz=1", "[A]\r\nk=v\r\nz=1\r\n"},
        WriteCase{"header in other case", "[a]\r\nK=old\r\n", "[a]\r\nk=v\r\n"}));

TEST_F(IniFileTest, WritesNumbersInDecimalAndBooleansAsOneOrZero) {
    IniFile file(m_folder.file("t.ini"));
    file.writeInteger("A", "i", -5);
    file.writeInteger("A", "j", 0x7FFFFFFF);
    file.writeBool("A", "t", true);
    file.writeBool("A", "f", false);
    // Blanks are written as given, although a read strips the blanks around a value.
    file.writeString("A", "s", "  ");
    EXPECT_EQ(file.content(), "[A]\r\ni=-5\r\nj=2147483647\r\nt=1\r\nf=0\r\ns=  \r\n");
}

// Without the cut, the text after the first break would become lines of the file, here a header
// and a BarvaPisma setting. A lone CR counts as a break too, so "x\ry" is stored as "x".
TEST_F(IniFileTest, AValueStopsAtItsFirstLineBreakSoItCannotAddLines) {
    IniFile file(m_folder.file("t.ini"));
    file.writeString("A", "k", "/hudba/a.mp3\n[A]\nBarvaPisma=clRed");
    file.writeString("A", "j", "x\ry");
    EXPECT_EQ(file.content(), "[A]\r\nk=/hudba/a.mp3\r\nj=x\r\n");
}

TEST_F(IniFileTest, WritesReachTheDiskOnlyWhenFlushedAndLeaveNoOtherFile) {
    IniFile file = fileWith("[A]\r\nk=1\r\n");
    file.writeInteger("A", "k", 2);
    // The write is still in memory, and the file keeps its old value until flush().
    EXPECT_EQ(onDisk(), "[A]\r\nk=1\r\n");
    file.flush();
    EXPECT_EQ(onDisk(), "[A]\r\nk=2\r\n");
    EXPECT_EQ(filesInFolder(), 1U);
    // A second object reads the file anew, so the value has to come from the disk and not from the
    // first object's memory.
    EXPECT_EQ(IniFile(m_folder.file("t.ini")).readInteger("A", "k", 0), 2);
}

// With nothing changed, flush() must not even make an empty file.
TEST_F(IniFileTest, FlushingWithoutWritesCreatesNothing) {
    IniFile file(m_folder.file("t.ini"));
    file.flush();
    EXPECT_EQ(filesInFolder(), 0U);
}

TEST_F(IniFileTest, TheReplacedFileKeepsItsPermissions) {
    IniFile file = fileWith("[A]\r\n");
    namespace fs = std::filesystem;
    // Set after the object was made and before the save. A save that puts a new file in place of
    // the old one has to carry these bits over, or the file would end up with default permissions.
    fs::permissions(m_folder.file("t.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    file.writeString("A", "k", "v");
    file.flush();
    EXPECT_EQ(fs::status(m_folder.file("t.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileTest, AFileInAMissingFolderCannotBeWritten) {
    IniFile file(m_folder.file("no-user/tarabus.ini"));
    file.writeString("A", "k", "v");
    try {
        file.flush();
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), kPathNotFound);
    }
    // The missing folder must not be made by the failed save.
    EXPECT_EQ(filesInFolder(), 0U);
}

TEST_F(IniFileTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    // A folder in the file's place cannot be read; as root that holds too.
    std::filesystem::create_directory(m_folder.file("t.ini"));
    // An entry inside shows afterwards that the folder was left with its content.
    std::filesystem::create_directory(m_folder.file("t.ini/kept"));
    IniFile file(m_folder.file("t.ini"));
    // A read does not report the trouble and gives the default. The object must still remember it,
    // because saving would otherwise replace settings that nobody has seen.
    EXPECT_EQ(file.readString("A", "k", "d"), "d");
    file.writeString("A", "k", "v");
    try {
        file.flush();
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), kAccessDenied);
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("t.ini/kept")));
    EXPECT_EQ(filesInFolder(), 1U);
}

TEST_F(IniFileTest, AReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    IniFile file = fileWith("[A]\r\nk=old\r\n");
    namespace fs = std::filesystem;
    // Without write permission the folder takes no new file, so the content cannot be prepared
    // beside the old file and renamed over it. The file itself stays writable.
    fs::permissions(m_folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop root, for whom this test would otherwise prove nothing.
    const testing::PermissionsEnforced enforced;
    file.writeString("A", "k", "a much longer value than before");
    file.flush();
    EXPECT_EQ(onDisk(), "[A]\r\nk=a much longer value than before\r\n");
    // The second text is shorter, 10 bytes after 40. Saving in place must also cut the file, or
    // the tail of the longer value would stay behind it.
    file.writeString("A", "k", "v");
    file.flush();
    EXPECT_EQ(onDisk(), "[A]\r\nk=v\r\n");
}

TEST_F(IniFileTest, ASaveRemovesWhatAnInterruptedSaveLeftBesideTheFile) {
    IniFile file = fileWith("[A]\r\nk=old\r\n");
    // Half a file under the name of an interrupted save. It ends in two numbers and is removed;
    // the next one has a single number, does not fit that pattern and must stay.
    m_folder.write("t.ini.new-4711-3", "[A]\r\nk=ha");
    m_folder.write("t.ini.new-4711", "kept");
    file.writeString("A", "k", "new");
    file.flush();
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("t.ini.new-4711-3")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("t.ini.new-4711")));
    EXPECT_EQ(onDisk(), "[A]\r\nk=new\r\n");
}

TEST_F(IniFileTest, ASaveThatAHungCopyKeepsOutRaisesAndWritesNothing) {
    const auto path = m_folder.write("t.ini", "[A]\r\nk=old\r\n");
    constexpr std::chrono::milliseconds kShortWait{20};
    // Made before the lock is taken, because the constructor needs the lock as well and would
    // raise, as the second check below shows.
    IniFile file(path, kFolderAndFileNotLinks, kShortWait);
    file.writeString("A", "k", "new");
    {
        const FolderLock hung(m_folder.path(), "t.ini");
        EXPECT_THROW(file.flush(), EFileLocked);
        EXPECT_THROW(IniFile(path, kFolderAndFileNotLinks, kShortWait), EFileLocked);
        EXPECT_EQ(onDisk(), "[A]\r\nk=old\r\n");
    }
    // The failed flush has kept the write pending, so the same object can save it once the lock is
    // free.
    file.flush();
    EXPECT_EQ(onDisk(), "[A]\r\nk=new\r\n");
}

// Copies of the program that save one settings file in place (its folder
// takes no new file) at the same moment, while others read it: every read
// and the file at the end are one whole version.
TEST_F(IniFileTest, CopiesSavingInPlaceAtOnceNeverMixTwoVersions) {
    constexpr int kWriters = 4;
    constexpr int kReaders = 4;
    constexpr int kRounds = 60;
    // The same number stands at both ends and sets the length of the filler between them: 1 byte
    // for version 0, 2801 for version 4. A mixture of two versions, or one with a leftover tail,
    // therefore equals none of them.
    const auto version = [](int copy) {
        return "[Nastaveni]\r\nKopie=" + std::to_string(copy) +
               "\r\nVypln=" + std::string(static_cast<std::size_t>(copy) * 700 + 1, 'x') +
               "\r\nKonec=" + std::to_string(copy) + "\r\n";
    };
    m_folder.write("t.ini", version(0));
    namespace fs = std::filesystem;
    // The inode is noted so that the end of the test can tell writing in place from replacing the
    // file, which would bring a new inode.
    struct stat before {};
    ASSERT_EQ(::stat(m_folder.file("t.ini").c_str(), &before), 0);
    fs::permissions(m_folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const testing::PermissionsEnforced enforced;
    const int failed = testing::failedProcesses(kWriters + kReaders, [&](int copy) {
        for (int round = 0; round < kRounds; ++round) {
            // A new object in each round reads the file again, while other processes may be saving
            // it.
            IniFile file(m_folder.file("t.ini"));
            if (copy < kWriters) {
                // Writers use versions 1 to 4. Version 0 is just the starting content, so the
                // final check can leave it out.
                const int own = copy + 1;
                // The three writes turn whatever version was read into this writer's own, and the
                // single flush saves them together.
                file.writeString("Nastaveni", "Kopie", std::to_string(own));
                file.writeString("Nastaveni", "Vypln",
                                 std::string(static_cast<std::size_t>(own) * 700 + 1, 'x'));
                file.writeString("Nastaveni", "Konec", std::to_string(own));
                file.flush();
            } else if (file.content() != version(file.readInteger("Nastaveni", "Kopie", -1))) {
                return false; // a read that is no whole version
            }
        }
        return true;
    });
    EXPECT_EQ(failed, 0);
    const std::string last = onDisk();
    bool whole = false;
    // Which writer comes last is open, so any one complete version will do.
    for (int copy = 1; copy <= kWriters; ++copy) {
        whole = whole || last == version(copy);
    }
    EXPECT_TRUE(whole) << last.substr(0, 200);
    struct stat after {};
    ASSERT_EQ(::stat(m_folder.file("t.ini").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // saved in place
    EXPECT_EQ(filesInFolder(), 1U);
}

TEST_F(IniFileTest, AReadOnlyFileIsNotReplaced) {
    IniFile file = fileWith("[A]\r\n");
    // The folder still takes new files, so renaming a new file over this one would work. The save
    // has to respect the file's own permission and refuse.
    std::filesystem::permissions(m_folder.file("t.ini"), std::filesystem::perms::owner_read);
    const testing::PermissionsEnforced enforced;
    file.writeString("A", "k", "v");
    EXPECT_THROW(file.flush(), EInOutError);
    EXPECT_EQ(onDisk(), "[A]\r\n");
}

// A settings file or user's folder that is a link (planted by another user of
// a shared installation) reads as a file that cannot be read: its target is
// neither copied into the profile nor written.
TEST_F(IniFileTest, NoLinkToTheFileOrItsFolderIsFollowed) {
    namespace fs = std::filesystem;
    const auto target = m_folder.write("target", "[A]\r\nk=secret\r\n");
    fs::create_directory(m_folder.file("user"));
    fs::create_symlink(target, m_folder.file("user/tarabus.ini"));
    fs::create_symlink(m_folder.file("user"), m_folder.file("linked-user"));
    // The first path ends in a link, and the second also passes through a linked folder.
    for (const char* path : {"user/tarabus.ini", "linked-user/tarabus.ini"}) {
        IniFile file(m_folder.file(path));
        EXPECT_EQ(file.readString("A", "k", "default"), "default") << path;
        file.writeString("A", "k", "v");
        EXPECT_THROW(file.flush(), EInOutError) << path;
    }
    EXPECT_EQ(readFile(target), "[A]\r\nk=secret\r\n");
    // A save that renames a new file into place would leave the target alone but replace the link,
    // which the check of the target cannot notice.
    EXPECT_TRUE(fs::is_symlink(m_folder.file("user/tarabus.ini")));
}

TEST_F(IniFileTest, APipeInPlaceOfTheFileIsNeverWaitedFor) {
    // Opening a pipe normally waits for the other end, and there is none here. A wrong opening
    // would therefore hang the test, in the read as well as in the save.
    ASSERT_EQ(::mkfifo(m_folder.file("t.ini").c_str(), 0666), 0);
    IniFile file(m_folder.file("t.ini"));
    EXPECT_EQ(file.readInteger("A", "k", 7), 7);
    file.writeString("A", "k", "v");
    EXPECT_THROW(file.flush(), EInOutError);
}

} // namespace
} // namespace tarabus
