#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 1250 is the one text encoding of every data file and of every
// string inside the core. These functions are the only place where it meets
// Unicode: the windows convert at their boundary through them, and the data
// files kept as UTF-8 in the repository are converted through them at build time.
//
// Every byte decodes to a character (the five bytes that code page 1250 leaves
// unassigned decode to the C1 control of the same number), so decoding never
// fails. Encoding fails for any character that the code page cannot hold: the
// caller refuses it rather than turning it into '?'.
namespace tarabus::cp1250 {

char16_t toUnicode(char byte);
std::optional<char> fromUnicode(char32_t codePoint);

std::u16string decode(std::string_view text);
std::optional<std::string> encode(std::u16string_view text);

std::string toUtf8(std::string_view text);
std::optional<std::string> fromUtf8(std::string_view utf8);

// The program's own Czech texts are written in UTF-8 source; this converts one
// of them and treats a character outside the code page as a programming error
// (std::logic_error).
std::string literal(std::string_view utf8);

} // namespace tarabus::cp1250
