/*
 * Opens files of many kinds by path and checks the descriptor, the error code and what is left on
 * disk. A planted folder holds a file, a folder, a pipe, a socket and links, and tables of cases
 * pair a name in it with the number of path names that may not be links. The same cases guard
 * against hanging, since a pipe opened plainly waits for its other end. The last test opens the
 * folder first and then the file inside it.
 */
#include "core/file_error.h"
#include "core/file_opening.h"
#include "tests/core/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarabus {
namespace {

using testing::readFile;
using testing::TempFolder;
namespace fs = std::filesystem;

// A folder with one entry of every kind a file name can stand for.
class PlantedFolder {
public:
    // The order matters: the folder has to stand before a file can be written into it.
    PlantedFolder() {
        m_folder.write("file", "bytes");
        fs::create_directory(m_folder.file("folder"));
        m_folder.write("folder/inner", "inner");
        ::mkfifo(m_folder.file("fifo").c_str(), 0666);
        fs::create_symlink(m_folder.file("file"), m_folder.file("link-to-file"));
        fs::create_symlink(m_folder.file("folder"), m_folder.file("link-to-folder"));
        bindSocket(m_folder.file("socket"));
    }
    ~PlantedFolder() { ::close(m_socket); }
    // A copy would close the same socket descriptor a second time.
    PlantedFolder(const PlantedFolder&) = delete;
    PlantedFolder& operator=(const PlantedFolder&) = delete;

    // An absolute name such as /dev/null is taken as it is; other names are looked up in the
    // planted folder.
    std::string path(const std::string& name) const {
        return name.starts_with('/') ? name : m_folder.file(name);
    }

private:
    // Binding is what puts the socket's entry into the folder; nobody has to listen on it for the
    // name to exist.
    void bindSocket(const std::string& path) {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copy() writes no terminating NUL. The address starts zeroed and its last byte is left
        // alone, so the path stays terminated even when it fills the array.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    TempFolder m_folder;
    int m_socket = -1;
};

struct OpeningCase {
    const char* path;
    // Counted from the end of the path: first the file's own name, then its folder's. So
    // link-to-folder/inner passes when one name is checked and fails when two are.
    int unfollowedNames;
    int expectedCode; // 0: the file opens
};

// GoogleTest prints a failing case through this operator; without it the case would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const OpeningCase& c) {
    return out << c.path << " with " << c.unfollowedNames << " names not followed";
}

class OpeningForReading : public ::testing::TestWithParam<OpeningCase> {};

// Every case answers at once: a named pipe without a writer would otherwise
// keep the opening waiting for ever.
TEST_P(OpeningForReading, OpensOnlyARegularFileAndNoLinkWhereNoneMayBe) {
    const PlantedFolder folder;
    const OpenedFile opened =
        openForReading(folder.path(GetParam().path), GetParam().unfollowedNames);
    EXPECT_EQ(opened.errorCode, GetParam().expectedCode);
    // The descriptor and the code have to agree: a descriptor comes exactly when the code is 0.
    EXPECT_EQ(opened.fd >= 0, GetParam().expectedCode == 0);
    if (opened.fd >= 0) {
        // Only a regular file opens for reading, where the opening's
        // O_NONBLOCK has no effect: reads block as usual.
        struct stat info {};
        // Asks the descriptor and not the path, so the size is compared with that of the very file
        // that was opened.
        ASSERT_EQ(::fstat(opened.fd, &info), 0);
        EXPECT_TRUE(opened.regular);
        EXPECT_EQ(opened.size, static_cast<std::size_t>(info.st_size));
        ::close(opened.fd);
    }
}

// A missing name in a folder that exists is a file not found, while a missing folder is a path not
// found. The case file/x belongs to the second kind, because a regular file stands where a folder
// is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningForReading,
    ::testing::Values(OpeningCase{"file", kFollowLinks, 0},
                      OpeningCase{"fifo", kFollowLinks, kAccessDenied},
                      OpeningCase{"socket", kFollowLinks, kAccessDenied},
                      OpeningCase{"folder", kFollowLinks, kAccessDenied},
                      OpeningCase{"/dev/null", kFollowLinks, kAccessDenied},
                      OpeningCase{"fifo", kFolderAndFileNotLinks, kAccessDenied},
                      OpeningCase{"link-to-file", kFollowLinks, 0},
                      OpeningCase{"link-to-file", kFileNotLink, kAccessDenied},
                      OpeningCase{"link-to-folder/inner", kFileNotLink, 0},
                      OpeningCase{"link-to-folder/inner", kFolderAndFileNotLinks, kAccessDenied},
                      OpeningCase{"folder/inner", kFolderAndFileNotLinks, 0},
                      OpeningCase{"missing", kFileNotLink, kFileNotFound},
                      OpeningCase{"missing", kFollowLinks, kFileNotFound},
                      OpeningCase{"missing-folder/x", kFolderAndFileNotLinks, kPathNotFound},
                      OpeningCase{"missing-folder/x", kFollowLinks, kPathNotFound},
                      OpeningCase{"file/x", kFolderAndFileNotLinks, kPathNotFound}));

class OpeningForWriting : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningForWriting, NeverWaitsAndWritesThroughNoLinkWhereNoneMayBe) {
    const PlantedFolder folder;
    // O_CREAT lets folder/new come into being, and also makes the refused cases telling: a link
    // wrongly followed would leave a new file behind.
    const OpenedFile opened = openForWriting(folder.path(GetParam().path), O_APPEND | O_CREAT,
                                             GetParam().unfollowedNames);
    EXPECT_EQ(opened.errorCode, GetParam().expectedCode);
    if (opened.fd >= 0) {
        ::close(opened.fd);
    }
    // Nothing is written through the descriptor, so the planted file must be unchanged in each
    // case, also where link-to-file points at it.
    EXPECT_EQ(readFile(folder.path("file")), "bytes");
    if (GetParam().expectedCode != 0) {
        EXPECT_FALSE(fs::exists(folder.path("folder/new"))) << "nothing is made through a link";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningForWriting,
    ::testing::Values(OpeningCase{"fifo", kFollowLinks, kAccessDenied},
                      OpeningCase{"fifo", kFileNotLink, kAccessDenied},
                      OpeningCase{"folder", kFileNotLink, kAccessDenied},
                      OpeningCase{"link-to-file", kFileNotLink, kAccessDenied},
                      OpeningCase{"link-to-folder/new", kFolderAndFileNotLinks, kAccessDenied},
                      OpeningCase{"folder/new", kFolderAndFileNotLinks, 0},
                      OpeningCase{"missing-folder/new", kFolderAndFileNotLinks, kPathNotFound}));

TEST(OpeningForWriting, AFileOpensInTheFolderFoundWithoutLinks) {
    const PlantedFolder folder;
    std::string name;
    // The path is walked once, here. The file is then opened by its bare name within this
    // descriptor, with no second look at the folder's path.
    const OpenedFile parent =
        openFolderOf(folder.path("folder/inner"), kFolderAndFileNotLinks, name);
    ASSERT_GE(parent.fd, 0);
    EXPECT_EQ(name, "inner");
    // There is no O_CREAT, so the file must already exist. O_TRUNC drops its old five bytes;
    // without it the one written byte would leave "xnner".
    const OpenedFile file = openInFolderForWriting(parent.fd, name, O_TRUNC);
    ASSERT_GE(file.fd, 0);
    EXPECT_EQ(::write(file.fd, "x", 1), 1);
    ::close(file.fd);
    ::close(parent.fd);
    EXPECT_EQ(readFile(folder.path("folder/inner")), "x");
}

} // namespace
} // namespace tarabus
