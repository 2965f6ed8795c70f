/*
 * Starts programs and opens URLs through Qt, without waiting for either to finish.
 */
#include "platform/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tarabus::platform {

bool QtShell::startProgram(const QString& program, const QStringList& arguments) {
    // The started program outlives this one.
    return QProcess::startDetached(program, arguments);
}

bool QtShell::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace tarabus::platform
