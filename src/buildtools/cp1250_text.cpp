// Converts UTF-8 text files with LF line ends into the one code page 1250 file
// with CR LF line ends that the programs read. Several sources are joined in
// the order given, one blank line between them. Fails, naming the file and
// the line, when a character does not fit the code page, so the build never
// ships a damaged file.
#include "core/cp1250.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int fail(const std::string& message) {
    std::cerr << "cp1250_text: " << message << '\n';
    return 1;
}

// Appends one source to `converted`; false after printing why it cannot.
bool convert(const char* path, std::ostringstream& converted) {
    std::ifstream source(path, std::ios::binary);
    if (!source) {
        fail(std::string("cannot read ") + path);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto bytes = tarabus::cp1250::fromUtf8(line);
        if (!bytes) {
            fail(std::string(path) + ":" + std::to_string(number) +
                 ": a character does not fit code page 1250");
            return false;
        }
        converted << *bytes << "\r\n";
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return fail("usage: cp1250_text SOURCE.utf8... OUTPUT");
    }
    std::ostringstream converted;
    for (int i = 1; i < argc - 1; ++i) {
        if (i > 1) {
            converted << "\r\n";
        }
        if (!convert(argv[i], converted)) {
            return 1;
        }
    }
    const char* outputPath = argv[argc - 1];
    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    output << converted.str();
    return output.good() ? 0 : fail(std::string("cannot write ") + outputPath);
}
