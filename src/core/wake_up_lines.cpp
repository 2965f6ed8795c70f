/*
 * Supplies the lines that wake an idle user, drawing one by index and returning it both as plain
 * text and as a log line. The caller keeps the last index between calls.
 */
#include "core/wake_up_lines.h"

#include "core/cp1250.h"
#include "core/log_lines.h"

#include <array>

namespace tarabus {
namespace {

// Index 3 holds the feminine wording; the masculine one stands apart below.
constexpr std::array<std::string_view, kWakeUpLineCount> kLines = {
    "Nespi !!!",   "Jestli chceš spát, tak si jdi lehnout do postele.",
    "Zase spíš ?", "Neměla bys tak dlouho přemýšlet, protože se ti už kouří z hlavy.",
    "Budíček !!!",
};
constexpr std::string_view kLineThreeForMen =
    "Neměl bys tak dlouho přemýšlet, protože se ti už kouří z hlavy.";
constexpr int kGenderedLine = 3;

} // namespace

std::string WakeUpLines::text(int index, std::string_view pohlaviUzivatele) {
    if (index == kGenderedLine && pohlaviUzivatele == "muz") {
        return cp1250::literal(kLineThreeForMen);
    }
    // A negative index becomes a huge one, so at() throws std::out_of_range for it too.
    return cp1250::literal(kLines.at(static_cast<std::size_t>(index)));
}

WakeUpLine WakeUpLines::choose(RandomGenerator& random, int& LastWakeUpLine,
                               std::string_view pohlaviUzivatele) {
    const int index = chooseWithoutRepeat(random, kWakeUpLineCount, LastWakeUpLine);
    std::string memoText = text(index, pohlaviUzivatele);
    // Built before `memoText` is moved from.
    std::string logLine = log_lines::computerLine(memoText);
    return WakeUpLine{std::move(memoText), std::move(logLine)};
}

} // namespace tarabus
