#include "core/convert_error.h"

namespace tarabus {
namespace {

constexpr std::uint64_t kLargestHex = 0xFFFFFFFFULL;
constexpr std::uint64_t kLargestPositive = 2147483647ULL;
constexpr std::uint64_t kLargestNegative = 2147483648ULL;

int digitValue(char byte, int base) {
    int value = base; // not a digit
    if (byte >= '0' && byte <= '9') {
        value = byte - '0';
    } else if (base == 16 && byte >= 'a' && byte <= 'f') {
        value = byte - 'a' + 10;
    } else if (base == 16 && byte >= 'A' && byte <= 'F') {
        value = byte - 'A' + 10;
    }
    return value < base ? value : -1;
}

// The magnitude of the digits, or nothing when a byte is not a digit of the
// base, there is no digit, or the value exceeds `largest`.
std::optional<std::uint64_t> parseDigits(std::string_view digits, int base, std::uint64_t largest) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char byte : digits) {
        const int digit = digitValue(byte, base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > largest) {
            return std::nullopt;
        }
    }
    return value;
}

// Removes a hexadecimal prefix from the front of `text`; true when one was there.
bool takeHexPrefix(std::string_view& text, HexPrefixes prefixes) {
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return true;
    }
    if (prefixes == HexPrefixes::DollarAndZeroX &&
        (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
        return true;
    }
    return false;
}

} // namespace

EConvertError EConvertError::invalidInteger(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<std::int32_t> tryStrToInt(std::string_view text, HexPrefixes prefixes) {
    std::string_view rest = text;
    while (rest.starts_with(' ')) {
        rest.remove_prefix(1);
    }
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    if (takeHexPrefix(rest, prefixes)) {
        const auto magnitude = parseDigits(rest, 16, kLargestHex);
        if (!magnitude) {
            return std::nullopt;
        }
        // All 32 bits are the value's: the top bit set gives a negative number.
        const auto bits = static_cast<std::uint32_t>(*magnitude);
        return static_cast<std::int32_t>(negative ? 0U - bits : bits);
    }
    const auto magnitude = parseDigits(rest, 10, negative ? kLargestNegative : kLargestPositive);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t strToInt(std::string_view text, HexPrefixes prefixes) {
    if (const auto value = tryStrToInt(text, prefixes)) {
        return *value;
    }
    throw EConvertError::invalidInteger(text);
}

} // namespace tarabus
