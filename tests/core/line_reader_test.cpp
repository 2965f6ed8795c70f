// Lines cut out of a text through its sparse index agree with a plain split,
// however the text is fed to the index and however long its lines are.
#include "core/line_index.h"
#include "core/line_reader.h"
#include "tests/core/text_source.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarabus {
namespace {

using testing::TextSource;

// The lines as the viewer shows them: split at LF, a CR before it dropped, no
// line after a final LF, an empty text one empty line.
std::vector<std::string> plainSplit(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    // A text ending in LF leaves start at its size, so no line is added after it; "a\r\nb" leaves
    // start at 3 of 4 and adds "b". An empty text gets its one line through the second condition.
    if (start < text.size() || lines.empty()) {
        lines.push_back(text.substr(start));
    }
    // At most one CR goes from a line, and the last line loses its CR even with no LF after it.
    // "a\rb\r\n" keeps the inner CR.
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    return lines;
}

// The last piece may be shorter, since substr stops at the end of the text. A piece of 0 would
// loop for ever on a text that has bytes, and an empty text is not scanned at all.
LineIndex indexOf(const std::string& text, std::size_t piece) {
    LineIndex index;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        index.scan(std::string_view(text).substr(at, piece));
    }
    return index;
}

std::vector<std::string> readBack(const LineIndex& index, TextSource& source) {
    LineReader reader(index, source);
    std::vector<std::string> lines;
    for (std::uint64_t row = 0; row < index.lineCount(); ++row) {
        lines.push_back(reader.text(row, std::string::npos));
    }
    return lines;
}

// Row i holds its own number, except that rows divisible by `every` hold longLength x's:
// manyLines(200, 2, n) makes the even rows long and leaves row 199 as "199".
std::string manyLines(int count, std::size_t every, std::size_t longLength) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i % every == 0 ? std::string(longLength, 'x') : std::to_string(i)) + "\r\n";
    }
    return text;
}

struct Case {
    const char* name;
    std::string text;
};

class LineReaderTest : public ::testing::TestWithParam<Case> {};

TEST_P(LineReaderTest, agreesWithAPlainSplitInPiecesOfAnySize) {
    const std::string& text = GetParam().text;
    // Pieces of 1 byte part each CR from its LF; size + 1 takes the text whole and stays above 0
    // for the empty one.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{7}, std::size_t{65536}, text.size() + 1}) {
        TextSource source(text);
        const LineIndex index = indexOf(text, piece);
        EXPECT_EQ(readBack(index, source), plainSplit(text)) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineReaderTest,
    ::testing::Values(Case{"empty", ""}, Case{"crlf", "a\r\nb\r\n"}, Case{"noFinalBreak", "a\r\nb"},
                      Case{"blankLines", " \r\n\r\nC: x\r\n"}, Case{"loneCr", "a\rb\r\n"},
                      Case{"onlyBreaks", "\n\n\r\n"}, Case{"nulBytes", std::string(300, '\0')},
                      Case{"manyShortLines", manyLines(1000, 1000, 1)},
                      Case{"longLinesAmongShort", manyLines(300, 50, 200000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, findsALineWithoutReadingTheLongLinesBeforeIt) {
    const std::string text = manyLines(200, 2, 1 << 18);
    TextSource source(text);
    const LineIndex index = indexOf(text, 1 << 16);
    LineReader reader(index, source);
    EXPECT_EQ(reader.text(199, 100), "199");
    EXPECT_LT(source.reads, 20);
    EXPECT_EQ(reader.text(198, 5), "xxxxx");
}

TEST(LineIndex, knowsTheLongestLineAndTheCompleteOnes) {
    LineIndex index;
    // The third line is still open with 3 characters. The next scan goes on with it, 3 + 7 = 10,
    // and so it overtakes the 6 of row 1.
    index.scan("ab\r\nabcdef\r\nabc");
    EXPECT_EQ(index.completeLines(), 2u);
    EXPECT_EQ(index.lineCount(), 3u);
    EXPECT_EQ(index.longestLineRow(), 1u);
    index.scan("defghij");
    EXPECT_EQ(index.longestLineRow(), 2u);
    EXPECT_EQ(index.longestLineLength(), 10u);
}

TEST(LineReader, aTextCutShortAfterScanningGivesShorterLinesNotAFault) {
    const std::string text = manyLines(500, 10, 100000);
    TextSource source(text);
    const LineIndex index = indexOf(text, 4096);
    // The index still counts all 500 rows, so the last one now starts beyond the end of the text
    // and has to read as empty.
    source.cutTo(text.size() / 3);
    LineReader reader(index, source);
    for (std::uint64_t row = 0; row < index.lineCount(); ++row) {
        EXPECT_LE(reader.text(row, 64).size(), 64u);
    }
    EXPECT_EQ(reader.text(index.lineCount() - 1, 64), "");
}

} // namespace
} // namespace tarabus
