#pragma once

#include "core/random_generator.h"

#include <string>
#include <string_view>

namespace tarabus {

inline constexpr int kWakeUpLineCount = 5;

// One wake-up line as it goes to the two places it is written: the memo shows
// the line alone, the conversation log gets it as a computer line ("P: ").
struct WakeUpLine {
    std::string memoText; // code page 1250, without a line break
    std::string logLine;
};

// The five teasing lines that wake an idle user, and the choice among them.
class WakeUpLines {
public:
    // Line `index` (0..4) for a user whose PohlaviUzivatele is
    // `pohlaviUzivatele`: line 3 speaks to a man only when the setting is
    // exactly "muz", otherwise to a woman.
    static std::string text(int index, std::string_view pohlaviUzivatele);

    // Draws the next line without repeating the previous one and stores its
    // index in `LastWakeUpLine`.
    static WakeUpLine choose(RandomGenerator& random, int& LastWakeUpLine,
                             std::string_view pohlaviUzivatele);
};

} // namespace tarabus
