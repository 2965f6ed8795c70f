/*
 * Builds the text of each kind of log line, without a line break. Arguments are inserted byte for
 * byte, so they must already be in code page 1250; only the literals with Czech letters are
 * converted here.
 */
#include "core/log_lines.h"

#include "core/cp1250.h"

namespace tarabus::log_lines {
namespace {

std::string twoDigits(int value) {
    // 5 gives "05", while 123 keeps all its digits.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string sessionSeparator() {
    return " ";
}

std::string sessionHeader(std::string_view longDate, std::string_view longTime) {
    return cp1250::literal("* Program Tarabus spuštěn dne ") + std::string(longDate) + " v " +
           std::string(longTime) + ".";
}

std::string userLine(std::string_view typedLine) {
    return "C: " + std::string(typedLine);
}

std::string computerLine(std::string_view shownText) {
    return "P: " + std::string(shownText);
}

std::string duration(int hours, int minutes, int seconds) {
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

// For 1, 2, 3 and 15 the times read 01:02:03 and the count 15.
std::string sessionFooter(int hours, int minutes, int seconds, int sentenceCount) {
    return "Doba rozhovoru: " + duration(hours, minutes, seconds) +
           cp1250::literal("   Napsaných vět: ") + std::to_string(sentenceCount);
}

} // namespace tarabus::log_lines
