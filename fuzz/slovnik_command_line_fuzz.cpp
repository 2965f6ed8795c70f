// Arbitrary arguments, separated by NUL bytes, for the authors' tool: the
// parser either gives an invocation with what its command needs or a reason.
#include "slovnik_tool/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    const auto parsed = tarabus::slovnik::parseCommandLine(arguments);
    if (!parsed.invocation) {
        if (parsed.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto& invocation = *parsed.invocation;
    using tarabus::slovnik::Command;
    // test without a dictionary reads the one beside the tool.
    const bool needsPath =
        invocation.command != Command::Help && invocation.command != Command::Test;
    const bool needsSentence = invocation.command == Command::Explain;
    const bool needsTable = invocation.command == Command::Test;
    if ((needsPath && invocation.path.empty()) || (needsSentence && invocation.sentence.empty()) ||
        (needsTable && invocation.table.empty())) {
        std::abort();
    }
    if (invocation.gender != "muz" && invocation.gender != "zena") {
        std::abort();
    }
    return 0;
}
