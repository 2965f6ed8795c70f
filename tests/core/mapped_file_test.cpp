/*
 * Opens files of several sizes through MappedFile and compares the bytes it shows with those
 * written. Two more tests cut a file on disk under a live mapping: one that MappedFile guards, and
 * one made with a bare mmap.
 */
#include "core/mapped_file.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace tarabus {
namespace {

using testing::TempFolder;

// Large enough to be mapped, and several pages more than that, so that the
// cut falls inside the view and not only at its end.
const std::string kContent(MappedFile::kReadUpTo + 5 * 4096 + 123, 'a');

TEST(MappedFile, ShowsTheWholeFileMappedOrRead) {
    TempFolder folder;
    ReadBuffer buffer;
    for (const std::string& content :
         {kContent, std::string(5 * 4096 + 123, 'b'), std::string(3, 'c'), std::string()}) {
        // All four files share one buffer, which is declared outside the loop so that it outlives
        // each of them.
        MappedFile file(&buffer);
        ASSERT_EQ(file.open(folder.write("slovnik.txt", content)), 0);
        EXPECT_EQ(file.bytes(), content) << content.size() << " bytes";
    }
}

TEST(MappedFile, AFileCutWhileInViewReadsAsZerosInsteadOfEndingTheProgram) {
    TempFolder folder;
    const std::string path = folder.write("slovnik.txt", kContent);
    MappedFile file;
    ASSERT_EQ(file.open(path), 0);
    // The view keeps its full length, but touching a page past the new end of the file raises
    // SIGBUS.
    ASSERT_EQ(::truncate(path.c_str(), 4096), 0);

    const std::string_view bytes = file.bytes();
    ASSERT_EQ(bytes.size(), kContent.size());
    EXPECT_EQ(bytes.substr(0, 4096), kContent.substr(0, 4096));
    EXPECT_TRUE(std::all_of(bytes.begin() + 4096, bytes.end(), [](char c) { return c == 0; }));
}

TEST(MappedFile, ABusErrorOutsideAGuardedFileStillEndsTheProgram) {
    TempFolder folder;
    const std::string path = folder.write("slovnik.txt", kContent);
    MappedFile guarded; // installs the handler
    ASSERT_EQ(guarded.open(path), 0);
    // The statement runs in a child process, so the test itself survives. The volatile read cannot
    // be optimised away, and it touches a page the emptied file no longer backs.
    EXPECT_DEATH(
        {
            const std::string other = folder.write("other.txt", kContent);
            const int fd = ::open(other.c_str(), O_RDONLY);
            const auto* unguarded = static_cast<const volatile char*>(
                ::mmap(nullptr, kContent.size(), PROT_READ, MAP_PRIVATE, fd, 0));
            (void)::truncate(other.c_str(), 0);
            (void)unguarded[4096];
        },
        "");
}

} // namespace
} // namespace tarabus
