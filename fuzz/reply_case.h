#pragma once

// The input layout of the targets that ask the reply engine: one byte that
// picks the settings (and seeds the random generator), the sentence up to the
// first LF, then the dictionary's bytes.
#include "core/reply_engine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarabus::fuzzing {

struct ReplyCase {
    ReplySettings settings;
    std::string sentence;
    std::string_view dictionary;
};

inline std::optional<ReplyCase> readReplyCase(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return std::nullopt;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto lineEnd = input.find('\n');
    static const char* genders[] = {"muz", "zena", "Muz"};
    return ReplyCase{ReplySettings{genders[data[0] % 3], (data[0] & 4) != 0},
                     std::string(input.substr(0, lineEnd)),
                     lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1)};
}

} // namespace tarabus::fuzzing
