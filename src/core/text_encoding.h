#pragma once

#include "core/utf8_validation.h"

#include <string>
#include <string_view>

// The program reads its dictionary and jokes in code page 1250 with CR LF line
// ends. A file that a Linux editor saved, in UTF-8 and with LF line ends, is
// read as the same text would be in code page 1250: it is told apart by a rule
// that no real code-page-1250 file meets, and converted as it is read. Files
// the program writes stay in code page 1250 with CR LF.
namespace tarabus {

enum class TextEncoding { Cp1250, Utf8 };

// What a character that code page 1250 cannot hold, or a malformed UTF-8 byte,
// becomes. No typed sentence ever holds it (the conversation box refuses
// control characters), and as a byte above 64 it belongs to a word, so a
// pattern word that holds it matches nothing.
inline constexpr char kUnmappableCharacter = '\x7f';

// UTF-8 when the bytes begin with the UTF-8 byte-order mark, or when they are
// well-formed UTF-8 as a whole and hold at least one character of more than
// one byte; code page 1250 otherwise (plain ASCII included).
TextEncoding detectTextEncoding(std::string_view bytes);

// The bytes without a leading UTF-8 byte-order mark.
std::string_view withoutByteOrderMark(std::string_view bytes);

// The text in code page 1250: code page 1250 bytes as they are; UTF-8 without
// its byte-order mark, each character converted and each LF that no CR comes
// before made CR LF.
std::string toCp1250Text(std::string_view bytes, TextEncoding encoding);

// Appends a piece of UTF-8 text converted as toCp1250Text does, treating a
// byte-order mark as any other character that code page 1250 cannot hold.
// Converting a text piece by piece, cut right before ASCII bytes and never
// between a CR and an LF, gives what converting it whole does.
void appendUtf8AsCp1250(std::string_view utf8, std::string& out);

} // namespace tarabus
