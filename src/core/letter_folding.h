#pragma once

#include <string>

// The reply engine compares plain lower-case words. While the user types, each
// of the thirty Czech letters with a diacritic is folded to its plain lower-case
// letter; on Enter the sentence's capitals A..Z are lowered. Every other byte,
// letters of other languages included, stays as typed.
namespace tarabus {

char foldLetter(char cp1250Byte);
void lowerCaseAsciiLetters(std::string& text);

} // namespace tarabus
