// Selvano, the download-time calculator that Tarabus starts from its Plugins menu.
#include "plugins/common/plugin_program.h"
#include "plugins/selvano/twnd_doba_stahovani.h"

int main(int argc, char* argv[]) {
    return plugin_look::runProgram<selvano::TwndDobaStahovani>(
        argc, argv, QStringLiteral("Výpočet doby stahování"));
}
