#pragma once

#include <QString>
#include <optional>

namespace selvano {

// A number as a Czech user types it: a decimal comma or point, blanks between
// groups of digits ("1 024,5"). Nothing for an empty text, a text that is not a
// number, or an infinite one.
std::optional<double> parseCzechNumber(const QString& text);

} // namespace selvano
