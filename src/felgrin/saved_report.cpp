/*
 * Builds the report as one UTF-8 text with uniform line ends and writes it to disk through a
 * temporary file.
 */
#include "felgrin/saved_report.h"

#include "core/cp1250.h"

#include <QSaveFile>

namespace felgrin {

namespace {

QByteArray withCrLf(QByteArray text) {
    // CR LF is reduced to LF first, or the second step would double the CR: "a\r\nb\n" becomes
    // "a\nb\n", then "a\r\nb\r\n".
    return text.replace("\r\n", "\n").replace("\n", "\r\n");
}

} // namespace

QByteArray savedReportText(const ErrorReport& report, const QString& recipient) {
    const std::string log = tarabus::cp1250::toUtf8(
        std::string_view(report.errorLog.constData(), static_cast<size_t>(report.errorLog.size())));
    // One arg() call fills both places, so a "%1" typed in the note stays as typed.
    QByteArray text =
        QStringLiteral("Poslání chyb programu Tarabus\n"
                       "Pošlete prosím tento soubor jako přílohu e-mailu na "
                       "adresu %1.\n\n"
                       "Zpráva autorovi:\n%2\n\n"
                       "Záznam chyb (ErrorLog.txt):\n")
            .arg(recipient, report.note.isEmpty() ? QStringLiteral("(bez zprávy)") : report.note)
            .toUtf8();
    text += QByteArray::fromStdString(log);
    return withCrLf(text);
}

bool saveReportFile(const QString& path, const QByteArray& text, QString& error) {
    QSaveFile file(path);
    // Until commit() succeeds, whatever stood at the path stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace felgrin
