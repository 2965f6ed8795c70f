#include "platform/qt_file_dialogs.h"

#include <QFileDialog>

namespace tarabus::platform {
namespace {

// "Soubory MP3|*.mp3" becomes Qt's "Soubory MP3 (*.mp3)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace

std::optional<QString> QtFileDialogs::chooseFileToOpen(QWidget* owner, const QString& filter,
                                                       const QString& initialFile) {
    const QString chosen =
        QFileDialog::getOpenFileName(owner, QString(), initialFile, qtFilter(filter));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace tarabus::platform
