#pragma once

#include <string>
#include <string_view>

namespace tarabus {

enum class CountedThing { Hours, Minutes, Seconds, Sentences };

// The Czech word, with its leading blank, that follows the number `count`
// (at least 1) of the thing counted: the first form for 1, the second for 2
// to 4, the third for everything else, so also for 11 to 14 and 21 and more.
// The sentences' word carries the full stop that ends the summary.
std::string countWord(CountedThing thing, int count);

// The message shown at the end of a session when InfoODelceRozhovoru is on:
// two lines joined by CR LF, the duration in words and the sentence count,
// in code page 1250. Zero hours and zero minutes are left out; the seconds
// are always named. The second line speaks to a man when `pohlaviUzivatele`
// is exactly "muz", otherwise to a woman ("Napsala jsi"). The log's closing
// line is log_lines::sessionFooter.
std::string sessionSummary(int hours, int minutes, int seconds, int sentenceCount,
                           std::string_view pohlaviUzivatele);

} // namespace tarabus
