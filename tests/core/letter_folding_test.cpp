/*
 * Checks two ways of simplifying CP1250 text byte by byte: foldLetter strips Czech accents and
 * case, while lowerCaseAsciiLetters lowers A to Z alone.
 */
#include "core/cp1250.h"
#include "core/letter_folding.h"

#include <gtest/gtest.h>
#include <string>

namespace tarabus {
namespace {

std::string fold(const std::string& utf8) {
    std::string folded;
    for (const char byte : cp1250::literal(utf8)) {
        folded += foldLetter(byte);
    }
    return folded;
}

TEST(LetterFolding, FoldsTheThirtyCzechLettersToPlainLowerCase) {
    EXPECT_EQ(fold("ŠšŤťŽžÁáČčÉéĚěÍíĎďŇňÓóŘřŮůÚúÝý"), "ssttzzaacceeeeiiddnnoorruuuuyy");
}

TEST(LetterFolding, LeavesEveryOtherByteAlone) {
    const std::string others = cp1250::literal("AHOJ ahoj 123 !? ÄäÔôĽľŔŕ");
    EXPECT_EQ(fold("AHOJ ahoj 123 !? ÄäÔôĽľŔŕ"), others);
    int folded = 0;
    for (int value = 0; value < 256; ++value) {
        // Adds one for each byte value that changes; exactly the thirty letters of the first test
        // may do so.
        folded += foldLetter(static_cast<char>(value)) != static_cast<char>(value);
    }
    EXPECT_EQ(folded, 30);
}

TEST(LetterFolding, EnterLowersOnlyAToZ) {
    // "@" and "[" are the neighbours of A and Z in ASCII.
    std::string sentence = cp1250::literal("AHOJ Ä Z@[ ") + "\xC8";
    lowerCaseAsciiLetters(sentence);
    EXPECT_EQ(sentence, cp1250::literal("ahoj Ä z@[ ") + "\xC8");
}

} // namespace
} // namespace tarabus
