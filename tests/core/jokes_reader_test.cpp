/*
 * Checks how JokesReader picks one numbered joke from a text file and cuts out its lines. The
 * reader counts the "#" characters, draws a number from 0 up to that count, takes 0 as 1 and looks
 * for the line "#" with that number. Because the draw depends only on the seed, the helpers can
 * repeat it with a generator of their own and know beforehand which joke is due. The results fall
 * into three kinds: a joke with its lines, no joke found without an error, and an error code when
 * the file cannot be opened.
 */
#include "core/file_error.h"
#include "core/jokes_reader.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// The joke number a fresh generator of `seed` makes the reader look for in a
// file with `hashes` "#" characters.
int drawnJoke(std::uint32_t seed, int hashes) {
    RandomGenerator random(seed);
    // With two hashes the draw gives 0, 1 or 2, which become joke 1, 1 or 2.
    return std::max(random.draw(hashes + 1), 1);
}

// A seed that makes the reader look for joke `number`.
std::uint32_t seedDrawing(int number, int hashes) {
    // Tries seeds upwards from 0. The number must lie between 1 and hashes, or no seed fits and
    // the loop does not end.
    std::uint32_t seed = 0;
    while (drawnJoke(seed, hashes) != number) {
        ++seed;
    }
    return seed;
}

class JokesReaderTest : public ::testing::Test {
protected:
    // The generator is made anew for each call, so the same seed and the same number of hashes
    // give the same joke.
    Joke tell(std::string_view fileBytes, std::uint32_t seed = 1) {
        const std::string path = m_folder.write("vtipy.txt", fileBytes);
        RandomGenerator random(seed);
        return JokesReader(path, random).read();
    }

    TempFolder m_folder;
};

// With no "#" the draw can only be 0, so joke 1 is looked for in vain. That is not an error, and
// the code stays 0.
TEST_F(JokesReaderTest, AnEmptyFileHasNoJokeOne) {
    const Joke joke = tell("");
    EXPECT_EQ(joke.errorCode, 0);
    EXPECT_FALSE(joke.found);
    EXPECT_TRUE(joke.lines.empty());
}

// One "#" allows the draws 0 and 1, and both mean joke 1. The blank line inside the joke belongs
// to it and is kept.
TEST_F(JokesReaderTest, ASingleJokeGivesItsLinesWhateverTheDraw) {
    const std::string file = "#1\r\n" + cp("Přijde Žluťoučký kůň do baru.") + "\r\n\r\nA dost.\r\n";
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const Joke joke = tell(file, seed);
        ASSERT_TRUE(joke.found);
        EXPECT_EQ(joke.lines, (Lines{cp("Přijde Žluťoučký kůň do baru."), "", "A dost."}));
    }
}

TEST_F(JokesReaderTest, AUtf8FileWithLfReadsAsItsCodePageTwin) {
    const std::string lines = "#1\nPřijde Žluťoučký kůň do baru.\n\nA dost.\n#2\nDruhý\n";
    std::string crLf;
    for (const char c : lines) {
        crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // The second form begins with the UTF-8 byte order mark, which must not become part of the
    // first line, or "#1" would no longer match.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        for (std::uint32_t seed = 0; seed < 6; ++seed) {
            // Both readings use the same seed and hold the same number of hashes, so they draw the
            // same joke and can be compared directly.
            const Joke expected = tell(cp(crLf), seed);
            const Joke joke = tell(mark + lines, seed);
            EXPECT_EQ(joke.found, expected.found);
            EXPECT_EQ(joke.lines, expected.lines);
        }
    }
}

// Joke 2 is the last one and runs to the end of the file, so its blank line is given back as an
// empty text.
TEST_F(JokesReaderTest, TheJokeEndsAtTheNextHeader) {
    const std::string file = "#1\r\nJedna\r\n#2\r\nDva\r\n\r\n";
    EXPECT_EQ(tell(file, seedDrawing(1, 2)).lines, Lines{"Jedna"});
    EXPECT_EQ(tell(file, seedDrawing(2, 2)).lines, (Lines{"Dva", ""}));
}

struct LayoutCase {
    const char* name;
    const char* file; // holds a single "#", so joke 1 is always drawn
    bool found;
    Lines lines;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class JokeLayout : public JokesReaderTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(JokeLayout, DecidesWhatIsShown) {
    const auto& c = GetParam();
    const Joke joke = tell(c.file);
    EXPECT_EQ(joke.found, c.found);
    EXPECT_EQ(joke.lines, c.lines);
}

// A header must be exactly "#1": a blank or a leading zero spoils it. In these files a CR ends the
// line and swallows the next byte, so "A\rxB" gives "A" and "B", while a lone LF just vanishes.
// Text after the last line break is not shown. The Ctrl+Z literal is split because "\x1AB" would
// be read as one escape. The plain ASCII file with LF alone finds no joke, unlike the Czech UTF-8
// text tested above.
INSTANTIATE_TEST_SUITE_P(
    Cases, JokeLayout,
    ::testing::Values(LayoutCase{"header with a blank after the number", "#1 \r\nA\r\n", false, {}},
                      LayoutCase{"header with a leading zero", "#01\r\nA\r\n", false, {}},
                      LayoutCase{"header after a blank", " #1\r\nA\r\n", false, {}},
                      LayoutCase{"text before the header", "Vtipy\r\n#1\r\nA\r\n", true, {"A"}},
                      LayoutCase{"last line without a line break", "#1\r\nA\r\nB", true, {"A"}},
                      LayoutCase{"no line break at all", "#1\r\nA", true, {}},
                      LayoutCase{"header as the last line", "#1", true, {}},
                      LayoutCase{
                          "the byte after a CR is dropped", "#1\r\nA\rxB\r\n", true, {"A", "B"}},
                      LayoutCase{"a stray LF is dropped", "#1\r\nA\nB\r\n", true, {"AB"}},
                      LayoutCase{"Ctrl+Z ends the file",
                                 "#1\r\nA\r\n\x1A"
                                 "B\r\n",
                                 true,
                                 {"A"}},
                      LayoutCase{"LF line ends alone", "#1\nA\nB\n", false, {}}));

TEST_F(JokesReaderTest, AHashInATextEndsTheJokeAndCountsAsAJoke) {
    const std::string file = "#1\r\nAhoj\r\nKdo # tam\r\nNikdo\r\n";
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        const Joke joke = tell(file, seed);
        // The "#" in the text makes the count 2, so draws 0 and 1 give joke 1 and draw 2 looks for
        // a "#2" that is not there. Joke 1 stops before the whole line holding the "#", so "Kdo "
        // is not shown either.
        const bool jokeOne = drawnJoke(seed, 2) == 1;
        ASSERT_EQ(joke.found, jokeOne) << "seed " << seed; // there is no "#2"
        EXPECT_EQ(joke.lines, jokeOne ? Lines{"Ahoj"} : Lines{});
    }
}

// The byte after a CR is normally dropped, but a "#" in that place still counts and ends the joke.
// The line before it is complete and is kept.
TEST_F(JokesReaderTest, AHashRightAfterACrEndsTheJoke) {
    const Joke joke = tell("#1\r\nA\r#2\r\nB\r\n", seedDrawing(1, 2));
    EXPECT_EQ(joke.lines, Lines{"A"});
}

// Twelve jokes are needed because "#1" is also the beginning of "#10", "#11" and "#12"; a search
// by prefix could stop at the wrong header.
TEST_F(JokesReaderTest, HeadersMatchTheWholeNumber) {
    std::string file;
    for (int number = 1; number <= 12; ++number) {
        file += "#" + std::to_string(number) + "\r\nVtip " + std::to_string(number) + "\r\n";
    }
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        const Joke joke = tell(file, seed);
        ASSERT_TRUE(joke.found);
        EXPECT_EQ(joke.lines, Lines{"Vtip " + std::to_string(drawnJoke(seed, 12))});
    }
}

TEST_F(JokesReaderTest, OfThreeJokesTheFirstComesTwiceAsOften) {
    const std::string path = m_folder.write("vtipy.txt", "#1\r\n1\r\n#2\r\n2\r\n#3\r\n3\r\n");
    RandomGenerator random(4242);
    // A twin with the same seed is drawn once per reading. If the reader drew more or less often
    // than that, the two would drift apart and the comparison in the loop would fail.
    RandomGenerator sameDraws(4242);
    JokesReader reader(path, random);
    constexpr int kReads = 4000;
    std::array<int, 4> told{};
    for (int i = 0; i < kReads; ++i) {
        const Joke joke = reader.read();
        ASSERT_TRUE(joke.found);
        const int number = std::stoi(joke.lines.at(0));
        // One draw over four outcomes, 0 taken as 1.
        ASSERT_EQ(number, std::max(sameDraws.draw(4), 1));
        ++told[static_cast<std::size_t>(number)];
    }
    // Of the four equally likely draws, 0 and 1 both lead to joke 1, hence one half against a
    // quarter each for jokes 2 and 3. The seed is fixed, so the shares are the same in each run.
    EXPECT_NEAR(told[1] / double(kReads), 0.50, 0.03);
    EXPECT_NEAR(told[2] / double(kReads), 0.25, 0.03);
    EXPECT_NEAR(told[3] / double(kReads), 0.25, 0.03);
}

struct OpenFailure {
    const char* name;
    int expectedCode;
};

void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.name;
}

class JokesFileOpenFailures : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(JokesFileOpenFailures, ReportTheCodeWithoutDrawing) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("folder"));
    ::mkfifo(folder.file("pipe").c_str(), 0666); // would keep a blocking opening waiting
    RandomGenerator random(5);
    const Joke joke = JokesReader(folder.file(GetParam().name), random).read();
    EXPECT_EQ(joke.errorCode, GetParam().expectedCode);
    EXPECT_FALSE(joke.found);
    EXPECT_TRUE(joke.lines.empty());
    // A twin that was never handed to a reader. If the next draws agree, the failed opening used
    // up none; the wide range makes agreement by chance very unlikely.
    RandomGenerator untouched(5);
    EXPECT_EQ(random.draw(1000000), untouched.draw(1000000));
}

// A missing file in an existing folder and a missing folder on the way have different codes. A
// folder or a pipe under the file's name exists but is refused as not accessible.
INSTANTIATE_TEST_SUITE_P(Cases, JokesFileOpenFailures,
                         ::testing::Values(OpenFailure{"vtipy.txt", kFileNotFound},
                                           OpenFailure{"missing/vtipy.txt", kPathNotFound},
                                           OpenFailure{"folder", kAccessDenied},
                                           OpenFailure{"pipe", kAccessDenied}));

} // namespace
} // namespace tarabus
