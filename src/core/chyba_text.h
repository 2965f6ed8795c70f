#pragma once

#include <string>
#include <string_view>

namespace tarabus {

// The Czech message (code page 1250) for a failed opening of the file
// `fileName`, by error code; empty for 0 and for codes without a message.
std::string chybaMessage(int errorCode, std::string_view fileName);

} // namespace tarabus
