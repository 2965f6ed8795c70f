#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus::slovnik {

enum class Severity { Warning, Error };

// One finding of the check, in the form that editors jump to.
struct Diagnostic {
    int line = 0;
    Severity severity = Severity::Warning;
    std::string message; // UTF-8
};

// "FILE:LINE: chyba: text" or "FILE:LINE: varování: text".
std::string formatDiagnostic(std::string_view file, const Diagnostic& diagnostic);

// "0x98", "U+263A": a byte or a character as messages name it.
std::string hexByte(unsigned char byte);
std::string codePointName(char32_t codePoint);

// Enough findings for any real file; a file of garbage stops here.
inline constexpr std::size_t kMostDiagnosticsShown = 200;

// Prints the first kMostDiagnosticsShown findings, one a line, and how many
// more there are.
void printDiagnostics(std::string_view file, const std::vector<Diagnostic>& found,
                      std::ostream& out);

// Text of code page 1250 in UTF-8, control bytes shown as "?" so that they
// cannot garble a terminal.
std::string printable(std::string_view cp1250Text);

// Dictionary text (code page 1250) in Czech quotation marks, in UTF-8, cut
// after sixty bytes.
std::string quoted(std::string_view cp1250Text);

} // namespace tarabus::slovnik
