// Morvana, the world clocks that Tarabus starts from its Plugins menu.
#include "plugins/common/plugin_look.h"
#include "plugins/morvana/twnd_svetove_casy.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Světové časy"));
    plugin_look::apply(application);
    qt_czech::installTranslation(application);

    morvana::TwndSvetoveCasy window;
    window.show();
    return application.exec();
}
