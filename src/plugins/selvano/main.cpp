// Selvano, the download-time calculator that Tarabus starts from its Plugins menu.
#include "plugins/common/plugin_look.h"
#include "plugins/selvano/twnd_doba_stahovani.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Výpočet doby stahování"));
    plugin_look::apply(application);
    qt_czech::installTranslation(application);

    selvano::TwndDobaStahovani window;
    window.show();
    return application.exec();
}
