#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarabus::slovnik {

// The bytes of a file named on the command line, or a Czech message (UTF-8)
// that says why they cannot be had: missing, a folder, too big, unreadable.
struct InputFile {
    std::optional<std::string> bytes;
    std::string error;
};

InputFile readInputFile(const std::string& path, std::uintmax_t maxBytes);

} // namespace tarabus::slovnik
