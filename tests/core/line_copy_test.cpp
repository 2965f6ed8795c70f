// Runs of whole lines copied in one pass come out as the lines a plain split
// finds, joined by LF, whatever the line ends and wherever a block ends.
#include "core/line_copy.h"
#include "core/line_index.h"
#include "core/line_reader.h"
#include "tests/core/text_source.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace tarabus {
namespace {

using testing::TextSource;

using Runs = std::vector<std::pair<std::uint64_t, std::uint64_t>>; // first and last row

struct Copied {
    std::string text;
    // Counts the calls of the sink, which shows how the copy was cut into blocks.
    int pieces = 0;
};

// Turns rows into spans of the text: each runs from the start of its first row to the end of its
// last, so a run of many lines is one span.
std::vector<LineReader::Span> spansOf(const std::string& text, TextSource& source,
                                      const Runs& runs) {
    LineIndex index;
    index.scan(text);
    LineReader reader(index, source);
    std::vector<LineReader::Span> spans;
    for (const auto& [first, last] : runs) {
        spans.push_back({reader.span(first).start, reader.span(last).end});
    }
    return spans;
}

Copied copy(TextSource& source, const std::vector<LineReader::Span>& spans) {
    Copied copied;
    LineCopy(spans).run(source, [&copied](std::string_view piece) {
        copied.text += piece;
        ++copied.pieces;
        // True asks for the next piece; false would end the copy.
        return true;
    });
    return copied;
}

struct CopyCase {
    const char* name;
    std::string text;
    Runs runs;
    std::string expected;
};

class LineCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(LineCopyTest, GivesTheLinesJoinedByLineFeeds) {
    const CopyCase& c = GetParam();
    TextSource source(c.text);
    const auto spans = spansOf(c.text, source, c.runs);
    const Copied copied = copy(source, spans);
    EXPECT_EQ(copied.text, c.expected);
    // maxSize() is an upper bound, not the exact size, since dropped CRs make the result shorter.
    EXPECT_LE(copied.text.size(), LineCopy(spans).maxSize());
}

// The CR is the last byte of the first block and its LF the first byte of the second, so the copy
// cannot decide about the CR until it has seen the next block.
const std::string kBlockEdge = std::string(LineCopy::blockBytes - 1, 'a') + "\r\nb\r\n";

// LF stands between lines and between runs, with none after the last line. Just the CR directly
// before an LF belongs to the line end, so "a\r\r\n" keeps one; a CR that closes the whole text is
// dropped too.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineCopyTest,
    ::testing::Values(CopyCase{"crlf", "a\r\nb\r\nc\r\n", {{0, 2}}, "a\nb\nc"},
                      CopyCase{"lf", "a\nb\nc", {{0, 2}}, "a\nb\nc"},
                      CopyCase{"two runs", "a\r\nb\r\nc\r\nd\r\n", {{0, 0}, {2, 3}}, "a\nc\nd"},
                      CopyCase{"a lone cr stays", "a\rb\r\nc\r", {{0, 1}}, "a\rb\nc"},
                      CopyCase{"cr cr lf keeps one", "a\r\r\nb", {{0, 1}}, "a\r\nb"},
                      CopyCase{"blank lines", "\r\n\r\nx\r\n", {{0, 2}}, "\n\nx"},
                      CopyCase{"an empty text", "", {{0, 0}}, ""},
                      CopyCase{"no runs", "a\r\n", {}, ""},
                      CopyCase{"cr lf across blocks",
                               kBlockEdge,
                               {{0, 1}},
                               std::string(LineCopy::blockBytes - 1, 'a') + "\nb"},
                      CopyCase{"cr ending a block before a letter",
                               std::string(LineCopy::blockBytes - 1, 'a') + "\rb\r\n",
                               {{0, 0}},
                               std::string(LineCopy::blockBytes - 1, 'a') + "\rb"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) {
        // GoogleTest takes letters, digits and underscores in case names, so blanks have to go.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(LineCopy, ReadsAMegabyteAtATime) {
    const std::string text = std::string(3 * LineCopy::blockBytes, 'x') + "\r\n";
    TextSource source(text);
    const Copied copied = copy(source, spansOf(text, source, {{0, 0}}));
    EXPECT_EQ(copied.text, std::string(3 * LineCopy::blockBytes, 'x'));
    EXPECT_EQ(copied.pieces, 4); // three blocks and the end
}

TEST(LineCopy, StopsWhenTheSinkSaysSo) {
    const std::string text = std::string(3 * LineCopy::blockBytes, 'x');
    TextSource source(text);
    int pieces = 0;
    // The sink accepts the first piece and refuses the second, so the third block must never reach
    // it.
    const bool whole =
        LineCopy(spansOf(text, source, {{0, 0}})).run(source, [&](auto) { return ++pieces < 2; });
    EXPECT_FALSE(whole);
    EXPECT_EQ(pieces, 2);
}

TEST(LineCopy, ATextCutShortGivesWhatIsLeft) {
    const std::string text = "prvni\r\ndruhy\r\ntreti\r\n";
    TextSource source(text);
    const auto spans = spansOf(text, source, {{0, 1}, {2, 2}});
    // The spans still describe the full text. Nine bytes leave "prvni", its line end and "dr"; the
    // second run starts at byte 14, behind the cut, and adds nothing but the LF that separates the
    // runs.
    source.cutTo(9);
    EXPECT_EQ(copy(source, spans).text, "prvni\ndr\n");
}

} // namespace
} // namespace tarabus
