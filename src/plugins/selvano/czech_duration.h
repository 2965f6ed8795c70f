#pragma once

#include <QString>

namespace selvano {

// "1 hodina, 2 minuty a 5 sekund": hours, minutes and seconds in words, parts
// that are zero left out, "0 sekund" for nothing at all.
QString czechDuration(qint64 seconds);

// "1:02:05"
QString clockDuration(qint64 seconds);

} // namespace selvano
