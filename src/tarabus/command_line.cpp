/*
 * Decides from the command line whether the program ends before a window is made. Arguments are
 * read from left to right, and the first one that asks for help or the version, or is an unknown
 * option, settles the exit code. When none does, the empty result lets the program start.
 */
#include "tarabus/command_line.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace tarabus {
namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication take from the command line.
constexpr std::array<std::string_view, 26> kQtOptions = {
    "platform",       "platformpluginpath",
    "platformtheme",  "plugin",
    "qmljsdebugger",  "qwindowgeometry",
    "qwindowicon",    "qwindowtitle",
    "reverse",        "session",
    "style",          "stylesheet",
    "widgetcount",    "display",
    "geometry",       "name",
    "title",          "visual",
    "ncols",          "cmap",
    "nograb",         "dograb",
    "sync",           "testability",
    "nocrashhandler", "graphicssystem",
};

// Needs an argument that starts with a dash, which the caller has checked. Dashes and the part
// from "=" on are cut off, so "--platform=xcb" is looked up as "platform". Without "=" the `find`
// gives npos and the whole name stays.
bool isQtOption(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    argument = argument.substr(0, argument.find('='));
    return std::find(kQtOptions.begin(), kQtOptions.end(), argument) != kQtOptions.end();
}

void printHelp(std::ostream& out) {
    out << "Použití: tarabus [--help | --version]\n"
           "\n"
           "Tarabus – simulace rozhovoru s počítačem. Bez voleb otevře okno programu\n"
           "s přihlášením uživatele; všechny soubory jsou ve složce programu.\n"
           "\n"
           "  -h, --help     vypíše tuto nápovědu a skončí\n"
           "      --version  vypíše verzi programu a skončí\n"
           "\n"
           "Podrobnosti: man tarabus; vlastní slovník: man tarabus-slovnik.\n";
}

} // namespace

std::optional<int> answerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& error) {
    // Index 0 holds the program's name and is skipped.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            printHelp(out);
            return 0;
        }
        if (argument == "--version") {
            // TARABUS_VERSION must be a string literal, because it is joined with its neighbours
            // at compile time.
            out << "Tarabus " TARABUS_VERSION "\n";
            return 0;
        }
        // A lone "-" and words without a dash pass, which lets through the value in "-platform
        // xcb". The order of arguments counts: "--wrong --help" ends with 2, "--help --wrong" with
        // 0.
        if (argument.size() > 1 && argument[0] == '-' && !isQtOption(argument)) {
            error << "tarabus: neznámá volba „" << argument
                  << "“\nNápovědu vypíše příkaz tarabus --help.\n";
            return kUsageError;
        }
    }
    return std::nullopt;
}

} // namespace tarabus
