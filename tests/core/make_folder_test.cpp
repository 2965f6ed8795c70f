/*
 * Calls makeFolder once per case inside a temporary folder and checks both the returned code and
 * what then stands at the path. SetUp first puts a folder, a file and a link there, and each case
 * picks one of these names or a new one.
 */
#include "core/file_error.h"
#include "core/make_folder.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

struct FolderCase {
    const char* what;
    std::string name; // inside the temporary folder
    int errorCode;
    bool folderAfterwards;
};

class MakeFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        fs::create_directory(m_folder.file("existing"));
        m_folder.write("a-file", "data");
        // The link leads to a real folder, so a check that followed it would report success where
        // kAccessDenied is expected.
        fs::create_directory_symlink(m_folder.file("existing"), m_folder.file("a-link"));
    }

    TempFolder m_folder;
};

TEST_P(MakeFolderTest, LeavesAFolderOrSaysWhyNot) {
    const FolderCase& c = GetParam();
    const std::string path = m_folder.file(c.name);
    EXPECT_EQ(makeFolder(path), c.errorCode);
    // With an error code to fill, symlink_status does not throw for a missing or overlong path;
    // the status is then no directory.
    std::error_code unreadable;
    EXPECT_EQ(fs::is_directory(fs::symlink_status(path, unreadable)), c.folderAfterwards);
}

// In UTF-8 "ř" takes two bytes: 127 of them fit a folder name of at most 255
// bytes, 128 do not.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFolderTest,
    ::testing::Values(FolderCase{"new", "Eva", 0, true},
                      FolderCase{"already there", "existing", 0, true},
                      FolderCase{"longest name", repeated("ř", 127), 0, true},
                      FolderCase{"name too long", repeated("ř", 128), kPathNotFound, false},
                      FolderCase{"parent missing", "missing/Eva", kPathNotFound, false},
                      FolderCase{"a file in its place", "a-file", kAccessDenied, false},
                      FolderCase{"a link in its place", "a-link", kAccessDenied, false}),
    [](const ::testing::TestParamInfo<FolderCase>& info) {
        std::string name = info.param.what;
        // googletest takes only letters, digits and underscores in these names: "name too long"
        // becomes "name_too_long".
        std::ranges::replace(name, ' ', '_');
        return name;
    });

} // namespace
} // namespace tarabus
