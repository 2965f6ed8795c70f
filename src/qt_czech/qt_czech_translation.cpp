/*
 * Loads Qt's `qtbase_cs` catalogue and installs it on the application; the translator is the
 * application's child, so it lives as long as the application does.
 */
#include "qt_czech/qt_czech_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qt_czech {

bool installTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_cs"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace qt_czech
