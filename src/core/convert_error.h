#pragma once

#include "core/program_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarabus {

// A text that should have been a number; it reaches the error log with the
// message "'abc' is not a valid integer value" for the text abc.
class EConvertError : public ProgramError {
public:
    explicit EConvertError(const std::string& message) : ProgramError(message) {}

    static EConvertError invalidInteger(std::string_view text);
};

// Which hexadecimal prefixes a conversion accepts besides "$".
enum class HexPrefixes { DollarAndZeroX, DollarOnly };

// The program's strict text-to-integer conversion: leading spaces, an optional
// sign, then decimal digits, or hexadecimal digits after "$" (or "0x"/"0X"
// when allowed). Nothing may follow the digits, not even a blank. Decimal
// numbers must fit a 32-bit signed integer; hexadecimal numbers may use all
// 32 bits ("$FFFFFFFF" is -1), leading zeros included. Nothing else is a
// number: the result is then empty.
std::optional<std::int32_t> tryStrToInt(std::string_view text,
                                        HexPrefixes prefixes = HexPrefixes::DollarAndZeroX);

// As tryStrToInt, raising EConvertError for a text that is not a number.
std::int32_t strToInt(std::string_view text, HexPrefixes prefixes = HexPrefixes::DollarAndZeroX);

} // namespace tarabus
