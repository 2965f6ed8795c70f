// The archive of earlier conversation lines gives back every line as it was
// put in, across its blocks, and hands the last ones back in order.
#include "core/line_archive.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarabus {
namespace {

std::vector<std::string> sampleLines() {
    std::vector<std::string> lines;
    // Every seventh line is empty, beginning with the very first, so empty lines turn up at the
    // start and all through the archive and must keep their places.
    for (int i = 0; i < 5000; ++i) {
        lines.push_back(i % 7 == 0 ? std::string()
                                   : "P: odpov\xC4\x9B\xC4\x8F " + std::to_string(i));
    }
    lines.push_back(std::string(3 * LineArchive::chunkBytes, 'x')); // longer than a block
    lines.push_back("konec");
    return lines;
}

TEST(LineArchive, givesBackEveryLineAcrossItsBlocks) {
    const std::vector<std::string> lines = sampleLines();
    LineArchive archive;
    for (const std::string& line : lines) {
        archive.append(line);
    }
    ASSERT_EQ(archive.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(archive.line(i), lines[i]) << i;
    }
}

TEST(LineArchive, handsBackTheLastLinesInOrderAndGrowsOnAfterwards) {
    const std::vector<std::string> lines = sampleLines();
    LineArchive archive;
    for (const std::string& line : lines) {
        archive.append(line);
    }
    // There are 5002 lines, so the last 1000 include both the line longer than a block and
    // "konec".
    const std::vector<std::string> taken = archive.takeLast(1000);
    EXPECT_EQ(taken, std::vector<std::string>(lines.end() - 1000, lines.end()));
    EXPECT_EQ(archive.size(), lines.size() - 1000);
    archive.append("dal\xC5\xA1\xC3\xAD");
    EXPECT_EQ(archive.line(archive.size() - 1), "dal\xC5\xA1\xC3\xAD");
    // 4002 lines were left and one was added, so the line before the new one has index 4001, which
    // is 5002 - 1001.
    EXPECT_EQ(archive.line(archive.size() - 2), lines[lines.size() - 1001]);
    // Asking for more lines than there are gives all of them, here 4003.
    EXPECT_EQ(archive.takeLast(100000).size(), lines.size() - 999);
    EXPECT_TRUE(archive.empty());
    // An emptied archive can be filled again, and an empty line counts as a line.
    archive.append("");
    EXPECT_EQ(archive.takeLast(1), std::vector<std::string>{""});
}

} // namespace
} // namespace tarabus
