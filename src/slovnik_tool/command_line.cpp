/*
 * Turns the tool's arguments into an Invocation or a Czech message. parseCommandLine settles a
 * request for help first, then splits the rest into options and plain arguments and hands the
 * split to the function of the named command. The split is made before the command is looked at,
 * so each command's function itself refuses the options it does not take. A result holds either an
 * invocation with an empty error or a message without an invocation.
 */
#include "slovnik_tool/command_line.h"

#include <algorithm>
#include <string_view>

namespace tarabus::slovnik {
namespace {

ParsedCommandLine failure(std::string message) {
    return ParsedCommandLine{std::nullopt, std::move(message)};
}

// Splits the arguments after the command into options and the rest; "--"
// makes everything after it a plain argument, also what starts with "-".
struct Split {
    std::vector<std::string> plain;
    // In the order given, with the value of --corpus joined on, so that each element is one whole
    // option.
    std::vector<std::string> options;
};

// An option that takes a value, given as "--corpus VALUE" or "--corpus=VALUE".
constexpr std::string_view kCorpusOption = "--corpus";

Split splitOptions(const std::vector<std::string>& arguments) {
    Split split;
    bool optionsEnded = false;
    // Index 0 holds the command, so the split starts at 1.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == kCorpusOption && i + 1 < arguments.size()) {
            // Both spellings end up as one: `--corpus t.txt` is stored as `--corpus=t.txt`. The
            // next argument is taken as the value even if it starts with "-"; a --corpus in last
            // place has none and goes bare into the next branch.
            split.options.push_back(argument + "=" + arguments[++i]);
        } else if (!optionsEnded && argument.size() > 1 && argument.starts_with("-")) {
            // A lone "-" is too short for this branch and stays a plain argument.
            split.options.push_back(argument);
        } else {
            split.plain.push_back(argument);
        }
    }
    return split;
}

ParsedCommandLine explainInvocation(const Split& split) {
    // The values go in by position, so the order of Invocation's fields matters here and in the
    // functions below.
    Invocation invocation{Command::Explain, {}, {}, "muz", false, {}};
    bool genderGiven = false;
    for (const std::string& option : split.options) {
        if (option == "--muz" || option == "--zena") {
            // Repeating the same option fails as well, not just giving both.
            if (genderGiven) {
                return failure("zadejte nejvýš jednu z voleb --muz a --zena");
            }
            genderGiven = true;
            // Dropping the two dashes leaves "muz" or "zena", the form that the gender field uses.
            invocation.gender = option.substr(2);
        } else if (option == "--bez-otazniku") {
            invocation.withoutQuestionMarks = true;
        } else {
            return failure("neznámá volba " + option);
        }
    }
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

// The one plain argument, or why there is not one.
std::optional<std::string> onePath(const Split& split, const char* what, std::string& error) {
    // None and several share one message; `error` is written only when no path is returned.
    if (split.plain.size() != 1) {
        error = std::string("chybí ") + what + " (nebo je jich víc)";
    } else if (split.plain[0].empty()) {
        error = std::string("chybí ") + what + ": jméno je prázdné";
    } else {
        return split.plain[0];
    }
    return std::nullopt;
}

ParsedCommandLine checkInvocation(const Split& split) {
    Invocation invocation{Command::Check, {}, {}, "muz", false, {}};
    bool corpusGiven = false;
    const std::string valuePrefix = std::string(kCorpusOption) + "=";
    for (const std::string& option : split.options) {
        if (option != kCorpusOption && !option.starts_with(valuePrefix)) {
            return failure("neznámá volba " + option);
        }
        if (corpusGiven) {
            return failure("zadejte volbu --corpus nejvýš jednou");
        }
        corpusGiven = true;
        // valuePrefix has 9 characters and a bare --corpus only 8, so the min keeps substr from
        // throwing and yields an empty table, which is refused below. From `--corpus=t.txt` it
        // cuts out `t.txt`.
        invocation.table = option.substr(std::min(option.size(), valuePrefix.size()));
        if (invocation.table.empty()) {
            return failure("za volbou --corpus chybí tabulka vět");
        }
    }
    std::string error;
    const std::optional<std::string> path = onePath(split, "soubor slovníku", error);
    if (!path) {
        return failure(error);
    }
    invocation.path = *path;
    return ParsedCommandLine{invocation, {}};
}

ParsedCommandLine testInvocation(const Split& split) {
    if (!split.options.empty()) {
        return failure("neznámá volba " + split.options.front());
    }
    if (split.plain.empty() || split.plain.size() > 2) {
        return failure("test chce tabulku vět a nejvýš jeden soubor slovníku");
    }
    // An empty path in the invocation stands for the dictionary beside the tool, so an empty
    // argument is refused here instead of being taken for an omitted one.
    if (split.plain[0].empty() || (split.plain.size() == 2 && split.plain[1].empty())) {
        return failure("jméno souboru je prázdné");
    }
    const std::string dictionary = split.plain.size() == 2 ? split.plain[1] : "";
    return ParsedCommandLine{
        Invocation{Command::Test, dictionary, {}, "muz", false, split.plain[0]}, {}};
}

ParsedCommandLine unansweredInvocation(const Split& split) {
    if (!split.options.empty()) {
        return failure("neznámá volba " + split.options.front());
    }
    std::string error;
    const std::optional<std::string> path = onePath(split, "složka profily", error);
    if (!path) {
        return failure(error);
    }
    return ParsedCommandLine{Invocation{Command::Unanswered, *path, {}, "muz", false, {}}, {}};
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // The test for no arguments comes first because the others read arguments[0]. Help is
    // recognised only in this place: `check --help` ends as an unknown option.
    if (arguments.empty() || arguments[0] == "-h" || arguments[0] == "--help" ||
        arguments[0] == "napoveda") {
        return ParsedCommandLine{Invocation{}, {}};
    }
    const std::string& command = arguments[0];
    const Split split = splitOptions(arguments);
    if (command == "check") {
        return checkInvocation(split);
    }
    if (command == "explain") {
        return explainInvocation(split);
    }
    if (command == "unanswered") {
        return unansweredInvocation(split);
    }
    if (command == "test") {
        return testInvocation(split);
    }
    return failure("neznámý příkaz " + command);
}

// The commands and options are written out by hand, so a change to the parsers above needs one
// here too.
std::string usageText() {
    return "Použití:\n"
           "  tarabus-slovnik check SOUBOR [--corpus TABULKA]\n"
           "      zkontroluje slovník; hlášení ve tvaru SOUBOR:ŘÁDEK: chyba|varování: text;\n"
           "      s tabulkou vět varuje i před položkou, která vezme větu pozdější položce\n"
           "  tarabus-slovnik explain SOUBOR \"věta\" [--muz|--zena] [--bez-otazniku]\n"
           "      ukáže, která položka na větu odpoví a proč\n"
           "  tarabus-slovnik unanswered SLOŽKA_PROFILY\n"
           "      vypíše věty ze zápisů všech uživatelů, na které přišla náhradní odpověď\n"
           "  tarabus-slovnik test TABULKA [SOUBOR]\n"
           "      projde tabulku vět a vypíše věty, na které slovník neodpoví, jak má;\n"
           "      bez souboru čte slovnik.txt ze složky nástroje\n";
}

} // namespace tarabus::slovnik
