// Converts a UTF-8 text file with LF line ends into the code page 1250 file
// with CR LF line ends that the programs read. Fails, naming the line, when a
// character does not fit the code page, so the build never ships a damaged file.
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return fail("usage: cp1250_text SOURCE.utf8 OUTPUT");
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        return fail(std::string("cannot read ") + argv[1]);
    }
    std::ostringstream converted;
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto bytes = tarabus::cp1250::fromUtf8(line);
        if (!bytes) {
            return fail(std::string(argv[1]) + ":" + std::to_string(number) +
                        ": a character does not fit code page 1250");
        }
        converted << *bytes << "\r\n";
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << converted.str();
    return output.good() ? 0 : fail(std::string("cannot write ") + argv[2]);
}
