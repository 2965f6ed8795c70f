#include "core/file_error.h"
#include "core/in_out_error.h"
#include "core/profile_store.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::readFile;
using testing::TempFolder;
namespace fs = std::filesystem;

class ProfileStoreTest : public ::testing::Test {
protected:
    ProfileStoreTest() : m_store(m_programFolder.path() + "/") {}

    ProfileStore& storeWithList(std::string_view content) {
        m_store.ensureProfileFolder();
        m_programFolder.write("profily/profily.txt", content);
        return m_store;
    }
    std::string list() const { return readFile(m_store.listFile()); }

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

struct ListCase {
    const char* title;
    std::string_view content;
    std::vector<std::string> names;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.title;
}

class ListReading : public ProfileStoreTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListReading, TakesEveryLineAsItIs) {
    EXPECT_EQ(storeWithList(GetParam().content).readList(), GetParam().names);
}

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
        ListCase{"code page 1250 bytes", "\xC8\x65\x6E\x11\r\n", {"\xC8\x65\x6E\x11"}}));

TEST_F(ProfileStoreTest, NamesAreComparedExactlyByteForByte) {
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
    m_store.appendName("petr");
    EXPECT_EQ(list(), "Petr\r\nEva\r\npetr\r\n");
    m_store.rewriteList({"Eva", "", "Petr"});
    EXPECT_EQ(list(), "Eva\r\n\r\nPetr\r\n");
    m_store.rewriteList({});
    EXPECT_EQ(list(), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_store.profileFolder()), {}), 1);
}

TEST_F(ProfileStoreTest, ListFileErrorsRaise) {
    try {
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
    m_store.createUserFolder(cp("Jiří Čech"));
    m_store.createUserFolder(cp("Jiří Čech")); // already there: ignored
    EXPECT_TRUE(fs::is_directory(m_programFolder.file("profily/Jiří Čech")));
    m_store.removeUserFolder(cp("Jiří Čech"), [] {});
    EXPECT_FALSE(fs::exists(m_programFolder.file("profily/Jiří Čech")));
}

TEST_F(ProfileStoreTest, CreatingAUserFolderWithoutTheProfileFolderFailsSilently) {
    m_store.createUserFolder("Petr");
    EXPECT_FALSE(fs::exists(m_store.profileFolder()));
}

class NamesWithoutAFolder : public ProfileStoreTest,
                            public ::testing::WithParamInterface<std::string_view> {};

// A stray line of a hand-edited list must not reach the profile folder, the
// program folder or a folder that a NUL byte would cut the name to.
TEST_P(NamesWithoutAFolder, AreNeverCreatedOrRemoved) {
    storeWithList("Petr\r\n");
    fs::create_directory(m_programFolder.file("profily/a"));
    m_programFolder.write("program.txt", "x");
    EXPECT_EQ(m_store.userFolder(GetParam()), std::nullopt);
    m_store.createUserFolder(GetParam());
    int calls = 0;
    m_store.removeUserFolder(GetParam(), [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list(), "Petr\r\n");
    EXPECT_TRUE(fs::exists(m_programFolder.file("profily/a")));
    EXPECT_TRUE(fs::exists(m_programFolder.file("program.txt")));
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesWithoutAFolder,
                         ::testing::Values("", ".", "..", "../..", "a/b", "/",
                                           std::string_view("a\0b", 3)));

TEST_F(ProfileStoreTest, RemovingAMissingUsersFolderDoesNothing) {
    storeWithList("Petr\r\n");
    int calls = 0;
    m_store.removeUserFolder("Petr", [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list(), "Petr\r\n");
}

} // namespace
} // namespace tarabus
