#pragma once

#include <optional>
#include <string>

namespace tarabus {

// The built-in Czech name-day calendar: one text for every day of a leap year,
// 366 in all (the given name or names celebrated that day, or the holiday that
// falls on it). The main window's SvatekDnes looks up today's date here and
// keeps the text in NameDayText.
//
// The text (code page 1250) for `day` (1..31) of `month` (1..12); nothing for
// a pair that is no day of a leap year, such as 31 April, so that the caller
// keeps the text it had.
std::optional<std::string> nameDayOf(int month, int day);

} // namespace tarabus
