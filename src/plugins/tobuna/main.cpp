// Tobuna, the address book that Tarabus starts from its Plugins menu. The
// contacts are kept in adresar.txt beside the program.
#include "plugins/tobuna/address_book_file.h"
#include "plugins/common/plugin_look.h"
#include "plugins/tobuna/twnd_adresar.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Adresář"));
    plugin_look::apply(application);
    qt_czech::installTranslation(application);

    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("adresar.txt"));
    tobuna::TwndAdresar window{tobuna::AddressBookFile(path)};
    window.show();
    return application.exec();
}
