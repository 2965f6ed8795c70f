// Morvana, the world clocks that Tarabus starts from its Plugins menu.
#include "plugins/common/plugin_program.h"
#include "plugins/morvana/twnd_svetove_casy.h"

int main(int argc, char* argv[]) {
    return plugin_look::runProgram<morvana::TwndSvetoveCasy>(argc, argv,
                                                             QStringLiteral("Světové časy"));
}
