#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tarabus {

// The program takes no options of its own but the two every command-line
// program answers: --help (or -h) and --version print and end with 0. An
// option it does not know, and that is none of Qt's own (-style, -platform,
// -display and the others, with one dash or two), gets a Czech message on
// standard error and ends with 2. Anything else starts the window.
//
// Returns the exit code when the program is to end without a window.
std::optional<int> answerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& error);

} // namespace tarabus
