// tarabus-slovnik: checks a dictionary of Tarabus, explains which entry
// answers a sentence, lists the sentences that its users typed in vain, and
// runs tables of sentences with what fits as an answer to each.
#include "slovnik_tool/commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = tarabus::slovnik::runTool(arguments, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : tarabus::slovnik::kErrors;
}
