/*
 * Turns the parsed command line into one command and its exit status. A line that does not parse
 * gets the reason and the usage text on `err`. Exceptions for too large a dictionary or exhausted
 * memory become Czech messages instead of leaving the tool.
 */
#include "slovnik_tool/commands.h"

#include <stdexcept>

namespace tarabus::slovnik {

int runTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.invocation) {
        err << "tarabus-slovnik: " << parsed.error << "\n\n" << usageText();
        return kErrors;
    }
    // Each case returns its own status, so the return after the handlers serves the two caught
    // exceptions, which must end in kErrors. Exceptions of other types pass through to the caller.
    try {
        switch (parsed.invocation->command) {
        case Command::Help:
            out << usageText();
            return kClean;
        case Command::Check:
            return runCheck(*parsed.invocation, out, err);
        case Command::Explain:
            return runExplain(*parsed.invocation, out, err);
        case Command::Unanswered:
            return runUnanswered(*parsed.invocation, out, err);
        case Command::Test:
            return runTest(*parsed.invocation, out, err);
        }
    } catch (const std::length_error&) {
        err << "tarabus-slovnik: soubor má přes milion alternativ; tak velký slovník nástroj "
               "nezpracuje\n";
    } catch (const std::bad_alloc&) {
        err << "tarabus-slovnik: na zpracování souboru nestačí paměť\n";
    }
    return kErrors;
}

} // namespace tarabus::slovnik
