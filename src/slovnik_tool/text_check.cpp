/*
 * Gathers findings about a dictionary as plain text, before its entries matter. A UTF-8 file is
 * first decoded in its original bytes; the other checks work on the code page 1250 text of the
 * layout. Byte and line end checks stop at the readable end, and the last check looks at what lies
 * beyond it. All of them append to one list, so findings come grouped by check and not sorted by
 * line.
 */
#include "slovnik_tool/text_check.h"

#include "core/cp1250.h"
#include "core/text_file_reader.h"
#include "slovnik_tool/text_bytes.h"

namespace tarabus::slovnik {
namespace {

// One finding per line at most: the first bad byte of it.
void checkBytes(const DictionaryLayout& layout, std::vector<Diagnostic>& found) {
    const std::string& text = layout.text();
    int lastLine = 0;
    for (std::size_t i = 0; i < layout.readableEnd(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The byte is tested first, so the line is looked up only for bad bytes. Remembering the
        // last reported line drops further bad bytes on it.
        if (!isTextByte(byte) && layout.lineOf(i) != lastLine) {
            lastLine = layout.lineOf(i);
            found.push_back({lastLine, Severity::Error,
                             "bajt " + hexByte(byte) + " není text v kódování CP1250"});
        }
    }
}

// Counted in the original: its conversion keeps the lines as they are.
void checkUtf8Characters(std::string_view original, std::vector<Diagnostic>& found) {
    int lastLine = 0;
    int line = 1;
    for (std::size_t i = 0; i < original.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8(original, i, codePoint);
        std::string problem;
        if (length == 0) {
            // Three outcomes: an undecodable byte, a valid character without a code page 1250
            // form, or no problem. U+FEFF, the byte order mark, is exempt, and ASCII needs no
            // lookup.
            problem = "bajt " + hexByte(static_cast<unsigned char>(original[i])) +
                      " není platný text v UTF-8";
        } else if (codePoint != 0xFEFF && codePoint >= 0x80 && !cp1250::fromUnicode(codePoint)) {
            problem = "znak " + codePointName(codePoint) +
                      " kódování CP1250 nezná: ve vzoru nic nenajde, v odpovědi se neukáže";
        }
        if (!problem.empty() && line != lastLine) {
            lastLine = line;
            found.push_back({line, length == 0 ? Severity::Error : Severity::Warning, problem});
        }
        // Counted after the finding, so a line feed still belongs to the line it ends.
        line += original[i] == '\n' ? 1 : 0;
        // After an invalid byte the scan moves on by one, since the next byte may start a valid
        // sequence. It also keeps the loop from standing still on a length of 0.
        i += length == 0 ? 1 : length;
    }
}

void checkLineEnds(const DictionaryLayout& layout, std::vector<Diagnostic>& found) {
    const std::string& text = layout.text();
    bool bareLineFeed = false;
    bool bareReturn = false;
    for (std::size_t i = 0; i < layout.readableEnd(); ++i) {
        // Only the first bare line feed of the file is reported, as the flag shows; a file saved
        // with LF throughout would otherwise give a finding for each line. A line feed at index 0
        // has nothing before it and counts as bare.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r') && !bareLineFeed) {
            bareLineFeed = true;
            found.push_back({layout.lineOf(i), Severity::Error,
                             "řádek končí jen znakem LF, bez CR: čtečka pozná konec řádku "
                             "jen podle CR, vzor pak pokračuje dalšími řádky; uložte soubor "
                             "s konci řádků CR LF nebo v UTF-8"});
        }
        // A return that is the very last byte counts as bare too. The size test must stay in
        // front, as it guards the look at the next byte.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n') && !bareReturn) {
            bareReturn = true;
            found.push_back({layout.lineOf(i), Severity::Error,
                             "řádek končí jen znakem CR, bez LF: druhé a třetí odpovědi "
                             "pak chybí první písmeno; uložte soubor s konci řádků CR LF"});
        }
    }
}

void checkTextAfterEnd(const DictionaryLayout& layout, std::vector<Diagnostic>& found) {
    const std::string& text = layout.text();
    if (layout.readableEnd() == text.size()) {
        return;
    }
    // Blanks, line ends and further Ctrl+Z bytes after the end lose nothing and give no finding.
    // The search starts at the end mark itself, which is why \x1A is in the set.
    const std::size_t rest = text.find_first_not_of(" \t\r\n\x1A", layout.readableEnd());
    if (rest != std::string::npos) {
        found.push_back({layout.lineOf(layout.readableEnd()), Severity::Warning,
                         "znak Ctrl+Z ukončí čtení slovníku: text za ním se nikdy nepřečte"});
    }
}

} // namespace

// `original` is looked at only for UTF-8; for code page 1250 the layout's text is enough.
std::vector<Diagnostic> checkText(std::string_view original, TextEncoding encoding,
                                  const DictionaryLayout& layout) {
    std::vector<Diagnostic> found;
    if (encoding == TextEncoding::Utf8) {
        checkUtf8Characters(original, found);
    }
    checkBytes(layout, found);
    checkLineEnds(layout, found);
    checkTextAfterEnd(layout, found);
    return found;
}

} // namespace tarabus::slovnik
