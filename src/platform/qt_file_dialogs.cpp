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

// The dialog takes any typed name, also one that names no file: what to do
// with a missing file is its caller's decision, with its own message. Qt's own
// dialog, not the desktop's, since a desktop's open dialog insists on an
// existing file and speaks the desktop's language rather than the program's.
std::optional<QString> QtFileDialogs::chooseFileToOpen(QWidget* owner, const QString& filter,
                                                       const QString& initialFile) {
    QFileDialog dialog(owner, QString(), initialFile, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace tarabus::platform
