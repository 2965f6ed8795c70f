#pragma once

#include <cstddef>
#include <string_view>

namespace tarabus::slovnik {

// Whether a byte of code page 1250 text is text: no control byte but tab, CR
// and LF, and none of the five bytes that the code page leaves unassigned.
bool isTextByte(unsigned char byte);

// Decodes the UTF-8 sequence at `i` into `codePoint`; its length, or 0 when
// it is not valid.
std::size_t decodeUtf8(std::string_view bytes, std::size_t i, char32_t& codePoint);

} // namespace tarabus::slovnik
