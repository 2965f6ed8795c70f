/*
 * Turns findings and code page 1250 text into UTF-8 for output.
 */
#include "slovnik_tool/diagnostic.h"

#include "core/cp1250.h"

namespace tarabus::slovnik {

std::string formatDiagnostic(std::string_view file, const Diagnostic& diagnostic) {
    const char* kind = diagnostic.severity == Severity::Error ? "chyba" : "varování";
    return std::string(file) + ":" + std::to_string(diagnostic.line) + ": " + kind + ": " +
           diagnostic.message;
}

std::string printable(std::string_view cp1250Text) {
    std::string text(cp1250Text);
    for (char& byte : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented letters would turn into "?".
        if (static_cast<unsigned char>(byte) < ' ') {
            byte = '?';
        }
    }
    return cp1250::toUtf8(text);
}

std::string quoted(std::string_view cp1250Text) {
    constexpr std::size_t kLongest = 60;
    // Cutting before the conversion cannot split a character, as code page 1250 uses one byte for
    // each.
    std::string shown = printable(cp1250Text.substr(0, kLongest));
    if (cp1250Text.size() > kLongest) {
        shown += "…";
    }
    return "„" + shown + "“";
}

} // namespace tarabus::slovnik
