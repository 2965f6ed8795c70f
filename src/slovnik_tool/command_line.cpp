/*
 * Turns the raw arguments into an Invocation or a Czech error message. The first argument names
 * the command; the rest is split into options and plain arguments, which a function for that kind
 * of command then checks and copies into the result. Nothing here touches the file system, so a
 * path that parses may still not exist.
 */
#include "slovnik_tool/command_line.h"

namespace tarabus::slovnik {
namespace {

ParsedCommandLine failure(std::string message) {
    return ParsedCommandLine{std::nullopt, std::move(message)};
}

// Splits the arguments after the command into options and the rest; "--"
// makes everything after it a plain argument, also what starts with "-".
struct Split {
    std::vector<std::string> plain;
    std::vector<std::string> options;
};

// Starts at index 1, since index 0 is the command itself. For `check -- -a.txt` the result is one
// plain argument, "-a.txt", and no options.
Split splitOptions(const std::vector<std::string>& arguments) {
    Split split;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The first "--" is swallowed; a second one is an ordinary plain argument.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.starts_with("-")) {
            // A lone "-" is too short to count as an option and goes to `plain`.
            split.options.push_back(argument);
        } else {
            split.plain.push_back(argument);
        }
    }
    return split;
}

ParsedCommandLine explainInvocation(const Split& split) {
    Invocation invocation{Command::Explain, {}, {}, "muz", false};
    bool genderGiven = false;
    for (const std::string& option : split.options) {
        if (option == "--muz" || option == "--zena") {
            // A second gender option is refused even when it repeats the first.
            if (genderGiven) {
                return failure("zadejte nejvýš jednu z voleb --muz a --zena");
            }
            genderGiven = true;
            // Drops the two dashes: "--zena" becomes "zena", the form that passesGender() compares
            // with.
            invocation.gender = option.substr(2);
        } else if (option == "--bez-otazniku") {
            invocation.withoutQuestionMarks = true;
        } else {
            return failure("neznámá volba " + option);
        }
    }
    // Options are examined before this, so an unknown one is reported ahead of a wrong number of
    // arguments. A sentence of three words without quotation marks gives four plain arguments and
    // fails here.
    if (split.plain.size() != 2) {
        return failure("explain chce soubor slovníku a jednu větu v uvozovkách");
    }
    if (split.plain[0].empty() || split.plain[1].empty()) {
        return failure(split.plain[0].empty() ? "jméno souboru je prázdné"
                                              : "věta je prázdná; na prázdný řádek program "
                                                "neodpovídá");
    }
    invocation.path = split.plain[0];
    invocation.sentence = split.plain[1];
    return ParsedCommandLine{invocation, {}};
}

// Serves the commands that take one path and no options; `what` is the Czech name of the expected
// argument, used in the messages.
ParsedCommandLine singlePathInvocation(Command command, const Split& split, const char* what) {
    if (!split.options.empty()) {
        return failure("neznámá volba " + split.options.front());
    }
    if (split.plain.size() != 1) {
        return failure(std::string("chybí ") + what + " (nebo je jich víc)");
    }
    if (split.plain[0].empty()) {
        return failure(std::string("chybí ") + what + ": jméno je prázdné");
    }
    return ParsedCommandLine{Invocation{command, split.plain[0], {}, "muz", false}, {}};
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // Help is recognised in first place only: `check --help` fails as an unknown option. The test
    // for no arguments must come first, because the others read arguments[0].
    if (arguments.empty() || arguments[0] == "-h" || arguments[0] == "--help" ||
        arguments[0] == "napoveda") {
        return ParsedCommandLine{Invocation{}, {}};
    }
    const std::string& command = arguments[0];
    const Split split = splitOptions(arguments);
    if (command == "check") {
        return singlePathInvocation(Command::Check, split, "soubor slovníku");
    }
    if (command == "explain") {
        return explainInvocation(split);
    }
    if (command == "unanswered") {
        return singlePathInvocation(Command::Unanswered, split, "složka profily");
    }
    return failure("neznámý příkaz " + command);
}

std::string usageText() {
    return "Použití:\n"
           "  tarabus-slovnik check SOUBOR\n"
           "      zkontroluje slovník; hlášení ve tvaru SOUBOR:ŘÁDEK: chyba|varování: text\n"
           "  tarabus-slovnik explain SOUBOR \"věta\" [--muz|--zena] [--bez-otazniku]\n"
           "      ukáže, která položka na větu odpoví a proč\n"
           "  tarabus-slovnik unanswered SLOŽKA_PROFILY\n"
           "      vypíše věty ze zápisů všech uživatelů, na které přišla náhradní odpověď\n";
}

} // namespace tarabus::slovnik
