#pragma once

#include <string>
#include <string_view>

// Stand-in for the core's text encoding until it is available.
namespace tarabus {

enum class TextEncoding { Cp1250, Utf8 };

TextEncoding detectTextEncoding(std::string_view bytes);
std::string toCp1250Text(std::string_view bytes, TextEncoding encoding);

} // namespace tarabus
