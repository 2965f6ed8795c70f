/*
 * Each test builds a small tree in a temporary folder, has SmazDir remove part of it and then
 * looks at the disk to see what went and what stayed. The fixture hands SmazDir a callback that
 * only counts its runs, so a test can also check how often control came back during the work.
 * Ordinary files and links go, while names with a leading full stop, files without write
 * permission and files the system will not give up stay, together with the folders above them.
 */
#include "core/folder_removal.h"
#include "tests/core/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarabus {
namespace {

using testing::readFile;
using testing::TempFolder;
namespace fs = std::filesystem;

class SmazDirTest : public ::testing::Test {
protected:
    std::string at(std::string_view relative) const { return m_folder.file(relative); }
    void makeFolder(std::string_view relative) const { fs::create_directories(at(relative)); }
    void makeFile(std::string_view relative) const {
        fs::create_directories(fs::path(at(relative)).parent_path());
        m_folder.write(relative, "data");
    }
    // The count is not reset between calls, so a test that calls this twice checks the sum.
    // GoogleTest makes a new fixture, and with it a new count, for each test.
    void remove(std::string_view relative) {
        SmazDir(at(relative), [this] { ++m_callbacks; });
    }

    TempFolder m_folder;
    int m_callbacks = 0;
};

TEST_F(SmazDirTest, RemovesEverythingAndLetsTheWindowsRunAfterEachEntryAndSubfolder) {
    makeFile("user/a.txt");
    makeFile("user/sub/b.txt");
    makeFolder("user/sub/deeper");
    remove("user");
    EXPECT_FALSE(fs::exists(at("user")));
    // Each folder lists ".", ".." and its entries: user 4 + sub 4 + deeper 2,
    // and one more after each of the two subfolders.
    EXPECT_EQ(m_callbacks, 12);
}

TEST_F(SmazDirTest, TakesAPathWithATrailingSlash) {
    makeFile("user/a.txt");
    remove("user/");
    EXPECT_FALSE(fs::exists(at("user")));
}

// inner.txt has no leading full stop, so its survival shows that the rule also covers what lies
// inside .config. user/sub loses x.txt but stays because of .keep, while user/empty has nothing
// left and goes.
TEST_F(SmazDirTest, EntriesBeginningWithAFullStopStayAndKeepTheFolders) {
    makeFile("user/.hidden");
    makeFile("user/.config/inner.txt");
    makeFile("user/zapisy.txt");
    makeFile("user/sub/.keep");
    makeFile("user/sub/x.txt");
    makeFile("user/empty/y.txt");
    remove("user");
    EXPECT_TRUE(fs::exists(at("user/.hidden")));
    EXPECT_TRUE(fs::exists(at("user/.config/inner.txt")));
    EXPECT_TRUE(fs::exists(at("user/sub/.keep")));
    EXPECT_FALSE(fs::exists(at("user/zapisy.txt")));
    EXPECT_FALSE(fs::exists(at("user/sub/x.txt")));
    EXPECT_FALSE(fs::exists(at("user/empty")));
}

// Root may delete any file, so the read-only rule is what keeps such a file,
// for every user: a file without any write permission stays.
TEST_F(SmazDirTest, AReadOnlyFileStaysAndKeepsItsFolders) {
    makeFile("user/sub/readonly.txt");
    makeFile("user/sub/other.txt");
    makeFile("user/tarabus.ini");
    fs::permissions(at("user/sub/readonly.txt"), fs::perms::owner_read | fs::perms::group_read);
    remove("user");
    EXPECT_EQ(readFile(at("user/sub/readonly.txt")), "data");
    EXPECT_FALSE(fs::exists(at("user/sub/other.txt")));
    EXPECT_FALSE(fs::exists(at("user/tarabus.ini")));
}

// A file that the system refuses to delete, even to root: the immutable
// attribute. Not every file system has it; the test is skipped there.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::string& path) : m_path(path) { m_set = change(true); }
    // Clears the attribute only where the constructor set it. The object is a local of the test
    // body and so ends before the fixture's m_folder; a file still immutable by then could not be
    // deleted.
    ~ImmutableFile() {
        if (m_set) {
            change(false);
        }
    }
    bool isSet() const { return m_set; }

private:
    bool change(bool immutable) const {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // Only the one bit changes, so the other attributes just read are kept. After a failed
        // read this value is not written, because done is already false.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return done;
    }

    std::string m_path;
    bool m_set = false;
};

TEST_F(SmazDirTest, AFileThatCannotBeDeletedStaysSilently) {
    makeFile("user/locked.txt");
    makeFile("user/other.txt");
    const ImmutableFile locked(at("user/locked.txt"));
    if (!locked.isSet()) {
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    remove("user");
    EXPECT_TRUE(fs::exists(at("user/locked.txt")));
    EXPECT_FALSE(fs::exists(at("user/other.txt")));
    // Four entries are listed: ".", "..", locked.txt and other.txt. The callback runs for the
    // locked file too.
    EXPECT_EQ(m_callbacks, 4);
}

TEST_F(SmazDirTest, LinksAreRemovedAsLinksAndTheirTargetsStay) {
    makeFile("outside/target.txt");
    makeFile("outside/folder/content.txt");
    makeFolder("user/sub");
    fs::create_symlink(at("outside/target.txt"), at("user/to-file"));
    fs::create_symlink(at("outside/folder"), at("user/to-folder"));
    fs::create_symlink(at("outside/folder"), at("user/sub/to-folder"));
    // Nothing is ever made at outside/readonly, so this link leads nowhere. A check that follows
    // links would take it for missing and leave it, and the folder with it.
    fs::create_symlink(at("outside/readonly"), at("user/dangling"));
    remove("user");
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("user"))));
    EXPECT_EQ(readFile(at("outside/target.txt")), "data");
    EXPECT_EQ(readFile(at("outside/folder/content.txt")), "data");
}

TEST_F(SmazDirTest, AFolderThatIsALinkLosesOnlyTheLink) {
    makeFile("outside/folder/content.txt");
    fs::create_symlink(at("outside/folder"), at("user"));
    // With the slash, the system would resolve the name to the folder behind the link, so the
    // slash has to be dealt with before the link itself can be recognised and removed.
    remove("user/");
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("user"))));
    EXPECT_EQ(readFile(at("outside/folder/content.txt")), "data");
    EXPECT_EQ(m_callbacks, 0);
}

TEST_F(SmazDirTest, AMissingFolderOrAFileIsLeftAlone) {
    makeFile("plain.txt");
    remove("missing");
    remove("plain.txt");
    EXPECT_EQ(readFile(at("plain.txt")), "data");
    EXPECT_EQ(m_callbacks, 0);
}

} // namespace
} // namespace tarabus
