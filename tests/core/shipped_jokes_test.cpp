// The jokes file that an installation ships must be one that the reader tells
// completely: every joke reachable by its number, every line shown.
#include "core/cp1250.h"
#include "core/jokes_reader.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tarabus {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kMemoWidth = 80; // characters visible without scrolling sideways

// The file's lines without their CR LF; fails the test for a line end that is
// not CR LF or a last line without one.
Lines splitCrLfLines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The texts of the jokes in file order, checking each header's number.
std::vector<Lines> jokesOf(const Lines& lines) {
    std::vector<Lines> jokes;
    for (const std::string& line : lines) {
        if (!line.empty() && line.front() == '#') {
            jokes.emplace_back();
            EXPECT_EQ(line, "#" + std::to_string(jokes.size())) << "a header out of order";
        } else if (jokes.empty()) {
            ADD_FAILURE() << "text before the first header: " << line;
        } else {
            jokes.back().push_back(line);
        }
    }
    return jokes;
}

class ShippedJokes : public ::testing::Test {
protected:
    void SetUp() override {
        m_bytes = testing::readFile(TARABUS_SHIPPED_JOKES);
        m_jokes = jokesOf(splitCrLfLines(m_bytes));
    }

    std::string m_bytes;
    std::vector<Lines> m_jokes;
};

TEST_F(ShippedJokes, AreManyAndNumberedWithoutGaps) {
    EXPECT_GE(m_jokes.size(), 60u);
    // Every "#" counts as a joke, so none may stand inside a text.
    EXPECT_EQ(static_cast<std::size_t>(std::count(m_bytes.begin(), m_bytes.end(), '#')),
              m_jokes.size());
}

TEST_F(ShippedJokes, EndEveryLineWithCrLf) {
    ASSERT_FALSE(m_bytes.empty());
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (m_bytes[i] == '\r') {
            ASSERT_EQ(m_bytes.substr(i, 2), "\r\n") << "at byte " << i;
        } else if (m_bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && m_bytes[i - 1] == '\r') << "at byte " << i;
        }
    }
    EXPECT_TRUE(m_bytes.ends_with("\r\n"));
}

TEST_F(ShippedJokes, HoldPrintableTextThatFitsTheMemo) {
    for (std::size_t number = 1; number <= m_jokes.size(); ++number) {
        const Lines& joke = m_jokes[number - 1];
        ASSERT_FALSE(joke.empty()) << "joke " << number;
        EXPECT_FALSE(joke.front().empty()) << "joke " << number << " starts with a blank line";
        for (const std::string& line : joke) {
            const std::u16string text = cp1250::decode(line);
            EXPECT_LE(text.size(), kMemoWidth) << "joke " << number << ": " << line;
            for (const char16_t character : text) {
                EXPECT_TRUE(character >= 0x20 && (character < 0x7F || character > 0x9F))
                    << "joke " << number << " holds the control " << int(character);
            }
        }
    }
}

TEST_F(ShippedJokes, AreEachToldInFull) {
    RandomGenerator random(20261221);
    JokesReader reader(TARABUS_SHIPPED_JOKES, random);
    std::set<std::size_t> told;
    for (int draw = 0; draw < 5000 && told.size() < m_jokes.size(); ++draw) {
        const Joke joke = reader.read();
        ASSERT_TRUE(joke.found);
        const auto number = static_cast<std::size_t>(
            std::find(m_jokes.begin(), m_jokes.end(), joke.lines) - m_jokes.begin() + 1);
        ASSERT_LE(number, m_jokes.size()) << "a joke told differently from the file";
        told.insert(number);
    }
    EXPECT_EQ(told.size(), m_jokes.size());
}

} // namespace
} // namespace tarabus
