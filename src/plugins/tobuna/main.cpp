// Tobuna, the address book that Tarabus starts from its Plugins menu. Each user
// keeps their contacts in adresar.txt in their own data folder
// (~/.local/share/Tarabus/Adresář/), so the program folder may be read-only.
#include "plugins/common/plugin_look.h"
#include "plugins/tobuna/address_book_file.h"
#include "plugins/tobuna/twnd_adresar.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setOrganizationName(QStringLiteral("Tarabus"));
    application.setApplicationName(QStringLiteral("Adresář"));
    plugin_look::apply(application);
    qt_czech::installTranslation(application);

    tobuna::TwndAdresar window{tobuna::AddressBookFile::ofUser(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QCoreApplication::applicationDirPath())};
    window.show();
    return application.exec();
}
