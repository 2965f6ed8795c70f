/*
 * Replaces single code page 1250 bytes: accented Czech letters through a linear table search, A..Z
 * by arithmetic on their ASCII codes.
 */
#include "core/letter_folding.h"

#include <array>
#include <utility>

namespace tarabus {
namespace {

// Both cases of a letter give the same lower-case one: 0x8A and 0x9A both become 's'.
constexpr std::array<std::pair<unsigned char, char>, 30> kLetterFolding = {{
    {0x8A, 's'}, {0x9A, 's'}, {0x8D, 't'}, {0x9D, 't'}, {0x8E, 'z'}, {0x9E, 'z'},
    {0xC1, 'a'}, {0xE1, 'a'}, {0xC8, 'c'}, {0xE8, 'c'}, {0xC9, 'e'}, {0xE9, 'e'},
    {0xCC, 'e'}, {0xEC, 'e'}, {0xCD, 'i'}, {0xED, 'i'}, {0xCF, 'd'}, {0xEF, 'd'},
    {0xD2, 'n'}, {0xF2, 'n'}, {0xD3, 'o'}, {0xF3, 'o'}, {0xD8, 'r'}, {0xF8, 'r'},
    {0xD9, 'u'}, {0xF9, 'u'}, {0xDA, 'u'}, {0xFA, 'u'}, {0xDD, 'y'}, {0xFD, 'y'},
}};

} // namespace

char foldLetter(char cp1250Byte) {
    // Where char is signed, 0xE1 would compare as -31 and match no entry.
    const auto byte = static_cast<unsigned char>(cp1250Byte);
    for (const auto& [letter, plain] : kLetterFolding) {
        if (letter == byte) {
            return plain;
        }
    }
    return cp1250Byte;
}

void lowerCaseAsciiLetters(std::string& text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
}

} // namespace tarabus
