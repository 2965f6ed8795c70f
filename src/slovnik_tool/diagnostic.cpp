/*
 * Builds the text of findings for output and for use inside messages. Dictionary text goes through
 * quoted and printable, which turn code page 1250 into UTF-8, so it can be joined with the UTF-8
 * wording around it.
 */
#include "slovnik_tool/diagnostic.h"

#include "core/cp1250.h"

#include <cstdio>

namespace tarabus::slovnik {

std::string formatDiagnostic(std::string_view file, const Diagnostic& diagnostic) {
    const char* kind = diagnostic.severity == Severity::Error ? "chyba" : "varování";
    return std::string(file) + ":" + std::to_string(diagnostic.line) + ": " + kind + ": " +
           diagnostic.message;
}

void printDiagnostics(std::string_view file, const std::vector<Diagnostic>& found,
                      std::ostream& out) {
    for (std::size_t i = 0; i < found.size() && i < kMostDiagnosticsShown; ++i) {
        out << formatDiagnostic(file, found[i]) << '\n';
    }
    if (found.size() > kMostDiagnosticsShown) {
        out << file << ": dalších " << found.size() - kMostDiagnosticsShown
            << " hlášení se nevypisuje\n";
    }
}

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string codePointName(char32_t codePoint) {
    char text[16];
    // Four digits are a minimum; even eight would fit the buffer.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

std::string printable(std::string_view cp1250Text) {
    std::string text(cp1250Text);
    for (char& byte : text) {
        // Without the cast, a signed char from 0x80 up would count as below a space and accented
        // letters would become "?".
        if (static_cast<unsigned char>(byte) < ' ') {
            byte = '?';
        }
    }
    return cp1250::toUtf8(text);
}

std::string quoted(std::string_view cp1250Text) {
    constexpr std::size_t kLongest = 60;
    // The cut comes before conversion, while one byte is one character, so it cannot split a UTF-8
    // sequence.
    std::string shown = printable(cp1250Text.substr(0, kLongest));
    if (cp1250Text.size() > kLongest) {
        shown += "…";
    }
    return "„" + shown + "“";
}

} // namespace tarabus::slovnik
