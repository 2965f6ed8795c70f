// The reading of the dictionary jumps over the alternatives that their first
// byte rules out, sixty-four bytes at a time. These cases put the bytes that
// decide the reading at every place of such a block, and the UTF-8 checks at
// the places where the reading checks them along the way.
#include "core/alternative_match.h"
#include "core/dictionary_scan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarabus {
namespace {

const ReplySettings kMan{"muz", false};

// The answer the dictionary gives to "nic", or "-" for a stock reply; and the
// encoding it was read in.
struct Reading {
    std::string answer;
    TextEncoding encoding;
};

Reading readingFor(const std::string& dictionary, const std::vector<std::string>& words = {"nic"}) {
    AlternativeMatcher matcher(SentenceToMatch{words, false}, kMan);
    DictionaryText text;
    const std::size_t match = findMatchingAlternative(dictionary, matcher, text);
    return {match == std::string::npos ? "-" : readAnswer(text, match, 0), text.encoding};
}

// Entries whose alternatives all begin with letters that "nic" does not, cut
// after `bytes` bytes, then a line end.
std::string filler(std::size_t bytes, const std::string& lineEnd) {
    std::string text;
    while (text.size() < bytes) {
        text +=
            "#jak se mas&kde bydlis" + lineEnd + "ano" + lineEnd + "ne" + lineEnd + "asi" + lineEnd;
    }
    return text.substr(0, bytes) + lineEnd;
}

struct PlacedCase {
    const char* name;
    std::string tail; // after the filler
    std::string answer;
};

class EveryPlaceInABlock : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(EveryPlaceInABlock, ReadsAsMarkerByMarker) {
    // The filler ends after a line end, so that the tail begins outside an alternative.
    const std::string lead = "#jak\r\na\r\nb\r\nc\r\nasi asi asi asi asi ";
    for (std::size_t padding = 0; padding < 140; ++padding) {
        const std::string dictionary = lead + std::string(padding, 'x') + "\r\n" + GetParam().tail;
        EXPECT_EQ(readingFor(dictionary).answer, GetParam().answer) << "padding " << padding;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryPlaceInABlock,
    ::testing::Values(
        PlacedCase{"HashAfterALineEnd", "#nic\r\nA\r\nB\r\nC\r\n", "A"},
        PlacedCase{"AmpersandInARuledOutAlternative", "#kde&nic\r\nA\r\nB\r\nC\r\n", "A"},
        PlacedCase{"HashInsideARuledOutAlternative", "#kde#nic\r\nA\r\nB\r\nC\r\n", "-"},
        PlacedCase{"HashInsideRightAfterAnExaminedEntry", "#nix\r\n#kde#nic\r\nA\r\nB\r\nC\r\n",
                   "-"},
        PlacedCase{"HashInsideAfterAnAmpersand", "#kde&jak#nic\r\nA\r\nB\r\nC\r\n", "-"},
        PlacedCase{"HashAfterAnIgnoredHashAndALineEnd", "#kde#x\r\n#nic\r\nA\r\nB\r\nC\r\n", "A"},
        PlacedCase{"HashInAnAnswerLine", "#kde\r\nja #nic\r\nA\r\nB\r\nC\r\n", "A"},
        PlacedCase{"LoneLfEndsNoLineInTheCodePage", "#kde\n#nic\r\nA\r\nB\r\nC\r\n", "-"},
        PlacedCase{"CtrlZEndsTheText", "#kde\r\n\x1a#nic\r\nA\r\nB\r\nC\r\n", "-"},
        PlacedCase{"MarkerThatEndsTheText", "#kde\r\n#", "-"},
        PlacedCase{"AlternativeBeginningWithAMark", "#kde\r\n#_nic\r\nA\r\nB\r\nC\r\n", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Reading, ALoneLfEndsALine) {
    for (std::size_t padding = 0; padding < 140; ++padding) {
        const std::string dictionary =
            "#jak\na\nb\nc\xc3\xa1\n" + std::string(padding, 'x') + "\n#kde\n#nic\nA\nB\nC\n";
        const Reading reading = readingFor(dictionary);
        EXPECT_EQ(reading.encoding, TextEncoding::Utf8);
        EXPECT_EQ(reading.answer, "A") << "padding " << padding;
    }
}

// A character of two bytes at every place around a block's end and around the
// points where the reading reports what it checked.
TEST(Utf8Reading, TwoByteCharactersCutAnywhereStayWellFormed) {
    const std::string letter = "\xc3\xa1"; // á
    for (std::size_t at : {16'380u, 16'440u, 32'770u, 49'150u}) {
        for (std::size_t shift = 0; shift < 70; ++shift) {
            std::string text = filler(at + shift, "\n");
            text += letter + filler(20'000, "\n") + "#nic\n" + letter + "\nB\nC\n";
            const Reading reading = readingFor(text);
            ASSERT_EQ(reading.encoding, TextEncoding::Utf8) << at + shift;
            ASSERT_EQ(reading.answer, "\xe1") << at + shift; // á in the code page
        }
    }
}

struct LateBytes {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

class BytesFarIntoTheFile : public ::testing::TestWithParam<LateBytes> {};

// Well-formed UTF-8 for longer than the reading checks at once, then these
// bytes; the lines end with CR LF, which both encodings read alike.
TEST_P(BytesFarIntoTheFile, DecideTheEncodingOfTheWholeFile) {
    const std::string text = filler(100, "\r\n") + "\xc3\xa1" + filler(40'000, "\r\n") +
                             GetParam().bytes + filler(40'000, "\r\n") + "#nic\r\nA\r\nB\r\nC\r\n";
    EXPECT_EQ(readingFor(text).encoding, GetParam().encoding);
    EXPECT_EQ(readingFor(text).answer, "A");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BytesFarIntoTheFile,
    ::testing::Values(LateBytes{"QuotationMarks",
                                "\xe2\x80\x9e"
                                "ano"
                                "\xe2\x80\x9c",
                                TextEncoding::Utf8},
                      LateBytes{"CharacterOfFourBytes", "\xf0\x9f\x98\x80", TextEncoding::Utf8},
                      LateBytes{"CodePageLetter", "\xe8", TextEncoding::Cp1250},
                      LateBytes{"LoneContinuation", "\x80", TextEncoding::Cp1250},
                      LateBytes{"OverlongLead", "\xc1\xa1", TextEncoding::Cp1250},
                      LateBytes{"LeadWithoutContinuation", "\xc3x", TextEncoding::Cp1250}),
    [](const auto& info) { return std::string(info.param.name); });

// The first byte from 128 up right where the reading begins to skip.
TEST(Utf8Reading, AContinuationByteBeginningTheSkippedBytesIsMalformed) {
    const std::string text = "#j\x80\xc3\xa1" + filler(40'000, "\r\n") + "#nic\r\nA\r\nB\r\nC\r\n";
    EXPECT_EQ(readingFor(text).encoding, TextEncoding::Cp1250);
}

// An alternative is also ruled out by its first two bytes where they are
// letters that begin no word of the sentence; any other second byte decides
// nothing, since the splitting ignores it or it is a mark.
struct SecondByteCase {
    const char* name;
    std::vector<std::string> sentence;
    std::string dictionary;
    std::string answer;
};

class SecondByteOfAnAlternative : public ::testing::TestWithParam<SecondByteCase> {};

// At every place of a block, after ruled-out entries, in code page 1250 and
// in UTF-8 (an "á" first makes the text UTF-8).
TEST_P(SecondByteOfAnAlternative, RulesOutOnlyWhatCannotMatch) {
    const std::string entry = GetParam().dictionary + "\r\nA\r\nB\r\nC\r\n";
    for (const std::string encodingLead : {"", "\xc3\xa1"}) {
        for (std::size_t padding = 0; padding < 140; ++padding) {
            const std::string dictionary = encodingLead + "#jak\r\nx\r\ny\r\nz\r\n" +
                                           std::string(padding, 'x') + "\r\n" + entry;
            EXPECT_EQ(readingFor(dictionary, GetParam().sentence).answer, GetParam().answer)
                << "padding " << padding << (encodingLead.empty() ? "" : ", UTF-8");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondByteOfAnAlternative,
    ::testing::Values(SecondByteCase{"TwoLettersThatBeginNoWord", {"ahoj"}, "#ax&ahoj", "A"},
                      SecondByteCase{"LettersOfDifferentRowsOfTheByteSet", {"pes"}, "#pa&pes", "A"},
                      SecondByteCase{"OneLetterWordOfTheSentence", {"a", "b"}, "#a b", "A"},
                      SecondByteCase{"OneLetterWordMissingFromTheSentence", {"ab"}, "#a b", "-"},
                      SecondByteCase{"OneLetterAlternative", {"a"}, "#a", "A"},
                      SecondByteCase{"DigitIgnoredInsideTheWord", {"win"}, "#w9in", "A"},
                      SecondByteCase{"MarkInsideTheWord", {"ahoj"}, "#a_hoj", "A"},
                      SecondByteCase{"QuestionMarkAfterOneLetter", {"a"}, "#a?&a", "A"},
                      SecondByteCase{"AmpersandAfterOneLetter", {"ab"}, "#a&ab", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarabus
