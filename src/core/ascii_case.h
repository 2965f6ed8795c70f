#pragma once

#include <algorithm>
#include <string_view>

namespace tarabus {

// Names of settings sections, keys and colours are ASCII; they compare equal
// when they differ only in the case of A..Z. Other bytes must match exactly.
inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char byte) {
        return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace tarabus
