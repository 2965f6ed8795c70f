#pragma once

#include <string>
#include <string_view>

// The kinds of line in a conversation log, all in code page 1250.
namespace tarabus::log_lines {

std::string sessionSeparator();
std::string sessionHeader(std::string_view longDate, std::string_view longTime);
std::string userLine(std::string_view typedLine);
std::string computerLine(std::string_view shownText);

// Hours, minutes and seconds joined by ":", each with at least two digits.
std::string duration(int hours, int minutes, int seconds);
std::string sessionFooter(int hours, int minutes, int seconds, int sentenceCount);

} // namespace tarabus::log_lines
