/*
 * Checks a list of user names kept in one text file, and the folder each user has beside it, by
 * running a ProfileStore on a temporary program folder. Most tests write the list as raw bytes,
 * call the store and compare the raw bytes left on disk, so line ends, NUL bytes and Ctrl+Z count
 * as much as the names. Others hold the list's lock, take permissions away or put links and pipes
 * in the way, to see that a refused change leaves everything as it was. The last test lets several
 * processes change one list at once and judges the result from the list and folders they leave.
 */
#include "core/file_error.h"
#include "core/file_lock.h"
#include "core/file_locked_error.h"
#include "core/in_out_error.h"
#include "core/new_user_name.h"
#include "core/profile_store.h"
#include "tests/core/permissions_enforced.h"
#include "tests/core/processes.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::readFile;
using testing::TempFolder;
using namespace std::string_literals;
using namespace std::string_view_literals;
namespace fs = std::filesystem;

class ProfileStoreTest : public ::testing::Test {
protected:
    // The path is handed over with its final slash, as the tests that make a second store do too.
    ProfileStoreTest() : m_store(m_programFolder.path() + "/") {}

    // The folder has to exist before the raw list is written into it. The content goes to disk
    // byte for byte, past the store, and the store is returned so that a call can follow at once.
    ProfileStore& storeWithList(std::string_view content) {
        m_store.ensureProfileFolder();
        m_programFolder.write("profily/profily.txt", content);
        return m_store;
    }
    std::string list() const { return readFile(m_store.listFile()); }

    // Declared before m_store, because members are initialised in this order and the store's path
    // is taken from the folder.
    TempFolder m_programFolder;
    ProfileStore m_store;
};

TEST_F(ProfileStoreTest, PathsLieUnderTheProgramFolder) {
    EXPECT_EQ(m_store.profileFolder(), m_programFolder.file("profily"));
    EXPECT_EQ(m_store.listFile(), m_programFolder.file("profily/profily.txt"));
    EXPECT_EQ(m_store.userFolder("Petr"), m_programFolder.file("profily/Petr"));
}

TEST_F(ProfileStoreTest, WithoutTheProfileFolderThereAreNoUsersUntilTheFirstIsAdded) {
    EXPECT_TRUE(m_store.readList().empty());
    EXPECT_FALSE(m_store.nameExists(""));
    m_store.ensureProfileFolder();
    m_store.ensureProfileFolder(); // a second time changes nothing
    EXPECT_TRUE(fs::is_directory(m_store.profileFolder()));
    EXPECT_TRUE(m_store.readList().empty());
    m_store.appendName(cp("Jiří"));
    EXPECT_EQ(list(), cp("Jiří") + "\r\n");
}

// What a power cut may leave of a list that was being written: a page of
// NUL bytes.
constexpr char kPowerCutPage[4096] = {};

struct ListCase {
    const char* title;
    // A view with its own length, so that content with NUL bytes is not cut at the first of them.
    // It points to literals and a constant that live as long as the program.
    std::string_view content;
    std::vector<std::string> names;
};

// GoogleTest finds this overload by the type's namespace and shows the title in a failure instead
// of the struct's bytes.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.title;
}

class ListReading : public ProfileStoreTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListReading, TakesEveryLineAsItIs) {
    EXPECT_EQ(storeWithList(GetParam().content).readList(), GetParam().names);
}

// The "sv" suffix keeps NUL bytes that a plain literal would lose. The Ctrl+Z case is written as
// two literals because the A and d of "Adam" are hex digits and would be drawn into the \x1A
// escape. An empty line counts as a name, "", while a line made up of NUL bytes is passed over; a
// NUL byte among letters stays in the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListReading,
    ::testing::Values(
        ListCase{"empty file", "", {}}, ListCase{"one line", "Petr\r\n", {"Petr"}},
        ListCase{"last line without its end", "Petr\r\nEva", {"Petr", "Eva"}},
        ListCase{"extra empty line at the end", "Petr\r\n\r\n", {"Petr", ""}},
        ListCase{"blank line in the middle", "Petr\r\n\r\nEva\r\n", {"Petr", "", "Eva"}},
        ListCase{"only a line end", "\r\n", {""}},
        ListCase{"spaces are kept", " Petr  \r\n", {" Petr  "}},
        ListCase{"LF line ends", "Petr\nEva\n", {"Petr", "Eva"}},
        ListCase{"CR line ends", "Petr\rEva\r", {"Petr", "Eva"}},
        ListCase{"Ctrl+Z ends the file",
                 "Petr\r\nEva\x1A"
                 "Adam\r\n",
                 {"Petr", "Eva"}},
        ListCase{"code page 1250 bytes", "\xC8\x65\x6E\x11\r\n", {"\xC8\x65\x6E\x11"}},
        ListCase{"NUL bytes of a power cut at the end", "Petr\r\n\0\0\0\0"sv, {"Petr"}},
        ListCase{"a line of NUL bytes", "Petr\r\n\0\0\r\nEva\r\n"sv, {"Petr", "Eva"}},
        ListCase{"a NUL byte in a name", "Pe\0tr\r\n"sv, {"Pe\0tr"s}},
        ListCase{"a list of NUL bytes only",
                 std::string_view(kPowerCutPage, sizeof kPowerCutPage),
                 {}}));

TEST_F(ProfileStoreTest, ANameLongerThanTheReadBufferIsReadWhole) {
    // The long name stands once with a line end and once without, so both ways for a line to
    // finish are met at this length.
    const std::string longName(200'000, 'x');
    EXPECT_EQ(storeWithList(longName + "\r\nEva\r\n" + longName).readList(),
              (std::vector<std::string>{longName, "Eva", longName}));
}

struct CtrlZCase {
    const char* title;
    std::string_view before;
    std::string_view after; // once "Adam" is appended
    std::vector<std::string> names;
};

void PrintTo(const CtrlZCase& c, std::ostream* out) {
    *out << c.title;
}

class AppendingBeforeCtrlZ : public ProfileStoreTest,
                             public ::testing::WithParamInterface<CtrlZCase> {};

// The list ends at a Ctrl+Z; a name appended after it would be gone at the
// next start. Every byte that was in the file stays.
TEST_P(AppendingBeforeCtrlZ, KeepsTheNewNameInTheList) {
    storeWithList(GetParam().before).appendName("Adam");
    EXPECT_EQ(list(), GetParam().after);
    // A second store on the same folder has only the file to go by, as the program has after a
    // restart.
    const ProfileStore nextStart(m_programFolder.path() + "/");
    EXPECT_EQ(nextStart.readList(), GetParam().names);
    EXPECT_TRUE(nextStart.nameExists("Adam"));
}

// In the third case Eva's line is still open at the Ctrl+Z, so it gets its CR LF first, then Adam
// follows, and the Ctrl+Z with "Old" moves behind him. The last case has no Ctrl+Z: the three NUL
// bytes are closed with a CR LF and become a line that reading passes over.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendingBeforeCtrlZ,
    ::testing::Values(
        CtrlZCase{"Ctrl+Z last", "Petr\r\n\x1A", "Petr\r\nAdam\r\n\x1A", {"Petr", "Adam"}},
        CtrlZCase{"Ctrl+Z alone", "\x1A", "Adam\r\n\x1A", {"Adam"}},
        CtrlZCase{"text after the Ctrl+Z",
                  "Petr\r\nEva\x1A"
                  "Old\r\n",
                  "Petr\r\nEva\r\nAdam\r\n\x1A"
                  "Old\r\n",
                  {"Petr", "Eva", "Adam"}},
        CtrlZCase{"NUL bytes of a power cut",
                  "Petr\r\n\0\0\0"sv,
                  "Petr\r\n\0\0\0\r\nAdam\r\n"sv,
                  {"Petr", "Adam"}}));

// What a change of the list that a kill interrupted left beside it goes at
// the next change or start, and nothing else: no look-alike, no link, no
// other file's leftover.
TEST_F(ProfileStoreTest, LeftoversOfInterruptedChangesGoAtTheNextChangeOrStart) {
    storeWithList("Petr\r\n");
    const std::string victim = m_programFolder.write("victim", "private\r\n");
    // A leftover carries the list's name, ".new-" and two numbers joined by a dash. Each name in
    // `kept` breaks this in one way: a number missing, a letter for a number, a suffix, another
    // file's name; the last has the right form but is a link.
    const std::vector<std::string> leftovers = {"profily.txt.new-4711-0", "profily.txt.new-1-23"};
    const std::vector<std::string> kept = {"profily.txt.new-4711",    "profily.txt.new-x-1",
                                           "profily.txt.new-1-2.bak", "profily.txt.new--1",
                                           "tarabus.ini.new-1-2",     "profily.txt.new-9-9"};
    // Called before each of the three rounds. The link survives the earlier ones, and
    // create_symlink would throw on a name that exists, so it is made once.
    const auto makeFiles = [&] {
        for (const auto& name : leftovers) {
            m_programFolder.write("profily/" + name, "Petr\r\nEv");
        }
        for (const auto& name : kept) {
            if (name != "profily.txt.new-9-9") {
                m_programFolder.write("profily/" + name, "x");
            } else if (!fs::is_symlink(m_store.profileFolder() + "/" + name)) {
                fs::create_symlink(victim, m_store.profileFolder() + "/" + name);
            }
        }
    };
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_store.profileFolder())) {
            found.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so both sides of the comparison are sorted.
        std::ranges::sort(found);
        return found;
    };
    std::vector<std::string> expected = kept;
    expected.push_back("profily.txt");
    std::ranges::sort(expected);

    makeFiles();
    m_store.appendName("Eva");
    EXPECT_EQ(names(), expected);
    makeFiles();
    m_store.removeInterruptedChanges();
    EXPECT_EQ(names(), expected);
    makeFiles();
    {
        // The lock has the list's own file name, the same one that the store's changes wait for.
        // It is released at the end of this block.
        const FolderLock changing(m_store.profileFolder(), "profily.txt");
        m_store.removeInterruptedChanges(); // another copy is changing the list: nothing goes
    }
    // Seven names are expected and the two leftovers are still there, so nine are found.
    EXPECT_EQ(names().size(), expected.size() + leftovers.size());
    // The link leads to this file; its bytes show that nothing was written through the link.
    EXPECT_EQ(readFile(victim), "private\r\n");
    EXPECT_EQ(list(), "Petr\r\nEva\r\n");
}

TEST_F(ProfileStoreTest, AddingAUserMakesTheFolderBeforeTheListNamesIt) {
    storeWithList("Petr\r\n");
    m_store.addUser(cp("Jiří"));
    EXPECT_TRUE(fs::is_directory(m_store.userFolder(cp("Jiří")).value()));
    EXPECT_EQ(list(), "Petr\r\n" + cp("Jiří") + "\r\n");
    // With the folder gone but the name still listed, a second addUser that made the folder before
    // looking at the list would give itself away.
    fs::remove(m_store.userFolder(cp("Jiří")).value());
    EXPECT_FALSE(m_store.addUser(cp("Jiří"))); // listed already: nothing changes
    EXPECT_FALSE(fs::exists(m_store.userFolder(cp("Jiří")).value()));
    EXPECT_EQ(list(), "Petr\r\n" + cp("Jiří") + "\r\n");
    fs::create_directory(m_store.userFolder("Eva").value());
    EXPECT_TRUE(m_store.addUser("Eva")); // an existing folder is taken as it is
    EXPECT_EQ(list(), "Petr\r\n" + cp("Jiří") + "\r\nEva\r\n");
}

TEST_F(ProfileStoreTest, RemovingANameTakesOutItsFirstLineAndNothingElse) {
    storeWithList("Petr\r\nEva\r\nAdam\r\nEva\r\n");
    // Eva is listed twice. The line between Petr and Adam goes and the one at the end stays, so a
    // single call does not clear a doubled name.
    m_store.removeName("Eva");
    EXPECT_EQ(list(), "Petr\r\nAdam\r\nEva\r\n");
    m_store.removeName("Jana"); // not listed: the list stays
    EXPECT_EQ(list(), "Petr\r\nAdam\r\nEva\r\n");
    m_store.removeName("Petr");
    m_store.removeName("Adam");
    m_store.removeName("Eva");
    // Taking out the last name leaves an empty list file, not a missing one: list() still reads
    // it.
    EXPECT_EQ(list(), "");
}

// A copy that hangs while it changes the list keeps the others waiting up to
// the bound; they then give up with the list and the folders as they were.
TEST_F(ProfileStoreTest, AChangeThatCannotHaveTheLockChangesNothing) {
    storeWithList("Petr\r\nEva\r\n");
    // The bound of 20 ms keeps the test short, as each of the four refused changes may wait that
    // long.
    const ProfileStore waiting(m_programFolder.path() + "/", std::chrono::milliseconds{20});
    // Held by this same process, yet it keeps `waiting` out just as another copy of the program
    // would.
    const FolderLock hung(m_store.profileFolder(), "profily.txt");
    EXPECT_THROW(waiting.addUser("Adam"), EFileLocked);
    EXPECT_THROW(waiting.appendName("Adam"), EFileLocked);
    EXPECT_THROW(waiting.removeName("Petr"), EFileLocked);
    EXPECT_THROW(waiting.rewriteList({}), EFileLocked);
    EXPECT_EQ(list(), "Petr\r\nEva\r\n");
    // addUser makes the folder before it lists the name, so a folder left here would mean it had
    // begun its work without the lock.
    EXPECT_FALSE(fs::exists(m_store.userFolder("Adam").value()));
    EXPECT_EQ(waiting.readList(), (std::vector<std::string>{"Petr", "Eva"})); // no lock
}

// 127 letters "ř" are 254 bytes in UTF-8, 128 are 256: one more than a
// folder name may have.
TEST_F(ProfileStoreTest, ANameThatCannotBecomeAFolderIsNeverListed) {
    storeWithList("Petr\r\n");
    // In the code page the letter is a single byte, so front() is the whole letter and the string
    // holds 127 of them.
    const std::string longest(127, cp("ř").front());
    EXPECT_TRUE(m_store.fitsFolderName(longest));
    m_store.addUser(longest);
    EXPECT_TRUE(fs::is_directory(m_store.userFolder(longest).value()));
    const std::string tooLong(128, cp("ř").front());
    EXPECT_FALSE(m_store.fitsFolderName(tooLong));
    EXPECT_THROW(m_store.addUser(tooLong), EInOutError);
    EXPECT_EQ(list(), "Petr\r\n" + longest + "\r\n");
    // The link leads to a real folder, so a check that follows links would take it for the user's
    // own.
    fs::create_symlink(m_programFolder.path(), m_store.profileFolder() + "/Link");
    EXPECT_THROW(m_store.addUser("Link"), EInOutError); // a link is no user's folder
    EXPECT_EQ(list(), "Petr\r\n" + longest + "\r\n");
}

TEST_F(ProfileStoreTest, AListThatIsALinkOrAPipeIsNeitherReadNorWritten) {
    m_store.ensureProfileFolder();
    const std::string elsewhere = m_programFolder.write("elsewhere.txt", "Petr\r\n");
    fs::create_symlink(elsewhere, m_store.listFile());
    EXPECT_THROW(m_store.readList(), EInOutError);
    EXPECT_THROW(m_store.appendName("Eva"), EInOutError);
    EXPECT_THROW(m_store.rewriteList({"Eva"}), EInOutError);
    EXPECT_EQ(readFile(elsewhere), "Petr\r\n");
    // Removes the link itself and not the file it leads to, which frees the name for the pipe.
    fs::remove(m_store.listFile());
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a store
    // that simply opened the list would hang here.
    ASSERT_EQ(::mkfifo(m_store.listFile().c_str(), 0666), 0);
    EXPECT_THROW(m_store.readList(), EInOutError); // at once, waiting for no writer
}

TEST_F(ProfileStoreTest, AReadOnlyProfileFolderWithAWritableListIsRewrittenInPlace) {
    storeWithList("Petr\r\nEva\r\nAdam\r\n");
    // Without write permission on the folder no new file can be made beside the list, so replacing
    // it by a rename is out. The list's own permissions still allow writing into it.
    fs::permissions(m_store.profileFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    // Comes after the set-up and, being a local, ends before the fixture's folder and store are
    // destroyed.
    const testing::PermissionsEnforced enforced;
    // The list shrinks from 17 bytes to 6. Written in place, the 11 bytes left over have to be cut
    // off, or Eva and Adam would still be read.
    m_store.rewriteList({"Petr"});
    EXPECT_EQ(list(), "Petr\r\n");
    m_store.rewriteList({"Petr", "Eva", "Adam", "Jana"}); // longer than before
    EXPECT_EQ(list(), "Petr\r\nEva\r\nAdam\r\nJana\r\n");
}

TEST_F(ProfileStoreTest, AReadOnlyListIsNotReplaced) {
    storeWithList("Petr\r\n");
    // The folder stays writable, and a rename needs no permission on the file it replaces. The
    // refusal therefore has to come from the store looking at the list's own permissions.
    fs::permissions(m_store.listFile(), fs::perms::owner_read);
    const testing::PermissionsEnforced enforced;
    // Caught by hand because the error code matters as well as the type; FAIL ends the test if
    // nothing is thrown.
    try {
        m_store.rewriteList({});
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), kAccessDenied);
    }
    EXPECT_EQ(list(), "Petr\r\n");
}

TEST_F(ProfileStoreTest, NamesAreComparedExactlyByteForByte) {
    // The blank line in the middle is what makes nameExists("") true below.
    storeWithList("Petr\r\n\r\n" + cp("Jiří") + "\r\n");
    EXPECT_TRUE(m_store.nameExists("Petr"));
    EXPECT_TRUE(m_store.nameExists(""));
    EXPECT_TRUE(m_store.nameExists(cp("Jiří")));
    EXPECT_FALSE(m_store.nameExists("petr"));
    EXPECT_FALSE(m_store.nameExists("Petr "));
    EXPECT_FALSE(m_store.nameExists(cp("Jiri")));
}

TEST_F(ProfileStoreTest, AppendingAndRewritingKeepTheOrderWithCrLfAfterEveryName) {
    storeWithList("Petr\r\nEva"); // the last line of a hand-edited file may lack its end
    // Eva's missing line end is added first; otherwise the two names would run together as
    // "Evapetr".
    m_store.appendName("petr");
    EXPECT_EQ(list(), "Petr\r\nEva\r\npetr\r\n");
    // An empty name is written as a bare CR LF and keeps its place between the others.
    m_store.rewriteList({"Eva", "", "Petr"});
    EXPECT_EQ(list(), "Eva\r\n\r\nPetr\r\n");
    m_store.rewriteList({});
    EXPECT_EQ(list(), "");
    // The list is the one entry left in the folder, so no file used during the rewriting stays
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_store.profileFolder()), {}), 1);
}

TEST_F(ProfileStoreTest, ListFileErrorsRaise) {
    try {
        // Nothing has made the profile folder yet, and appending does not make it: the missing
        // folder is reported as a path that was not found.
        m_store.appendName("Petr"); // no profile folder
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode(), kPathNotFound);
    }
    EXPECT_THROW(m_store.rewriteList({"Petr"}), EInOutError);
    m_store.ensureProfileFolder();
    fs::create_directory(m_store.listFile()); // a folder where the list should be
    EXPECT_THROW(m_store.readList(), EInOutError);
    EXPECT_THROW(m_store.nameExists("Petr"), EInOutError);
    EXPECT_THROW(m_store.appendName("Petr"), EInOutError);
}

TEST_F(ProfileStoreTest, AUsersFolderOnDiskCarriesTheNameInUtf8) {
    m_store.ensureProfileFolder();
    // The name goes in as code page bytes, while the path checked below is spelled in UTF-8, so
    // the two meet only if the store converts the name.
    m_store.createUserFolder(cp("Jiří Čech"));
    m_store.createUserFolder(cp("Jiří Čech")); // already there: ignored
    EXPECT_TRUE(fs::is_directory(m_programFolder.file("profily/Jiří Čech")));
    m_store.removeUserFolder(cp("Jiří Čech"), [] {});
    EXPECT_FALSE(fs::exists(m_programFolder.file("profily/Jiří Čech")));
}

TEST_F(ProfileStoreTest, CreatingAUserFolderWithoutTheProfileFolderFailsSilently) {
    // The call must neither throw nor make the missing parent folder on the way.
    m_store.createUserFolder("Petr");
    EXPECT_FALSE(fs::exists(m_store.profileFolder()));
}

class NamesWithoutAFolder : public ProfileStoreTest,
                            public ::testing::WithParamInterface<std::string_view> {};

// A stray line of a hand-edited list must not reach the profile folder, the
// program folder or a folder that a NUL byte would cut the name to.
TEST_P(NamesWithoutAFolder, AreNeverCreatedOrRemoved) {
    storeWithList("Petr\r\n");
    // "a" is what "a\0b" would become if cut at its NUL byte, and it is the parent in "a/b". The
    // file written next lies where ".." leads.
    fs::create_directory(m_programFolder.file("profily/a"));
    m_programFolder.write("program.txt", "x");
    EXPECT_EQ(m_store.userFolder(GetParam()), std::nullopt);
    m_store.createUserFolder(GetParam());
    // Counts how often the callback runs; for a name that has no folder it must not run at all.
    int calls = 0;
    m_store.removeUserFolder(GetParam(), [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list(), "Petr\r\n");
    EXPECT_TRUE(fs::exists(m_programFolder.file("profily/a")));
    EXPECT_TRUE(fs::exists(m_programFolder.file("program.txt")));
}

// The last value is given its length of 3, since a view made from the bare literal would stop at
// the NUL byte and be the valid name "a".
INSTANTIATE_TEST_SUITE_P(Cases, NamesWithoutAFolder,
                         ::testing::Values("", ".", "..", "../..", "a/b", "/",
                                           std::string_view("a\0b", 3)));

TEST_F(ProfileStoreTest, RemovingAMissingUsersFolderDoesNothing) {
    // The name is listed but has no folder. The callback is not called, and the list keeps the
    // name, as taking it out is the work of removeName.
    storeWithList("Petr\r\n");
    int calls = 0;
    m_store.removeUserFolder("Petr", [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list(), "Petr\r\n");
}

// Copies of the program that add and delete users at the same moment, as
// their dialogs do: each deletes some users of the list it started with and
// adds users of its own, and every copy tries to add the same few names.
// Nothing is lost, undone or doubled, and every listed user has a folder.
TEST(ProfileStoreCopies, AddingAndDeletingAtOnceLoseAndDoubleNothing) {
    constexpr int kCopies = 8;
    constexpr int kDeletedByEach = 5;
    // The largest of the three counts per copy, as one loop up to it also covers the deletions and
    // the shared names.
    constexpr int kAddedByEach = 25;
    constexpr int kSharedNames = 10;
    TempFolder programFolder;
    const ProfileStore store(programFolder.path() + "/");
    store.ensureProfileFolder();
    const auto oldName = [](int index) {
        return "old" + std::to_string(index);
    };
    const auto ownName = [](int copy, int index) {
        return "new" + std::to_string(copy) + "-" + std::to_string(index);
    };
    const auto sharedName = [](int index) {
        return "shared" + std::to_string(index);
    };
    // Makes 40 users, five for each copy to delete, before any process is forked.
    for (int index = 0; index < kCopies * kDeletedByEach; ++index) {
        ASSERT_TRUE(store.addUser(oldName(index)));
    }
    // Two copies may both find a name free before either adds it. The check here cannot prevent
    // that, so addUser has to look at the list again under the lock and refuse the second.
    const auto addUser = [&](const std::string& name) {
        if (validateNewUserName(name, store) == NewUserNameProblem::None) {
            store.addUser(name);
        }
    };
    // The work runs in forked children, whose changes to variables or failed expectations this
    // process would not see. They therefore report by their exit status, and the rest is read from
    // the disk afterwards.
    const int failedCopies = testing::failedProcesses(kCopies, [&](int copy) {
        for (int index = 0; index < kAddedByEach; ++index) {
            if (index < kDeletedByEach) {
                // Copy 2 deletes old10 to old14, so no two copies delete the same user.
                const std::string name = oldName(copy * kDeletedByEach + index);
                store.removeUserFolder(name, [] {});
                store.removeName(name);
            }
            if (index < kSharedNames) {
                // Every copy goes through all ten shared names but starts at its own number: copy
                // 3 begins with shared3 and ends with shared2. The copies so meet on the same
                // names at different points of their work.
                addUser(sharedName((index + copy) % kSharedNames));
            }
            addUser(ownName(copy, index));
        }
        return true;
    });
    EXPECT_EQ(failedCopies, 0);

    // Counts the lines for each name, since a set would hide a name that was listed twice.
    std::map<std::string, int> listed;
    for (const std::string& name : store.readList()) {
        ++listed[name];
    }
    // The four counters add up comparisons, each worth 0 or 1, or the 0 or 1 that count returns,
    // so a failure shows how many names went wrong.
    int lostAdditions = 0;
    int undoneDeletions = 0;
    int doubledNames = 0;
    int namesWithoutFolder = 0;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (int index = 0; index < kAddedByEach; ++index) {
            lostAdditions += listed.count(ownName(copy, index)) == 0;
        }
        for (int index = 0; index < kDeletedByEach; ++index) {
            undoneDeletions += listed.count(oldName(copy * kDeletedByEach + index));
        }
    }
    for (int index = 0; index < kSharedNames; ++index) {
        lostAdditions += listed.count(sharedName(index)) == 0;
    }
    for (const auto& [name, times] : listed) {
        doubledNames += times > 1;
        // value() throws for a name that can have no folder, so a garbled line in the list would
        // also fail the test.
        namesWithoutFolder += !fs::is_directory(store.userFolder(name).value());
    }
    EXPECT_EQ(lostAdditions, 0);
    EXPECT_EQ(undoneDeletions, 0);
    EXPECT_EQ(doubledNames, 0);
    EXPECT_EQ(namesWithoutFolder, 0);
    // 8 * 25 + 10 = 210 different names. This also catches a name that nobody added, which the
    // counters above would miss.
    EXPECT_EQ(listed.size(), std::size_t{kCopies * kAddedByEach + kSharedNames});
}

} // namespace
} // namespace tarabus
