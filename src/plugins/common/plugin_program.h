#pragma once

#include "plugins/common/plugin_look.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>
#include <QString>

namespace plugin_look {

// The whole run of a plugin program whose one window needs nothing to be
// built: the application named `applicationName`, the shared look, Qt's own
// texts in Czech, the window shown until it closes.
template <typename Window> int runProgram(int& argc, char** argv, const QString& applicationName) {
    QApplication application(argc, argv);
    application.setApplicationName(applicationName);
    apply(application);
    qt_czech::installTranslation(application);

    Window window;
    window.show();
    return application.exec();
}

} // namespace plugin_look
