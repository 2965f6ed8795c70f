#pragma once

#include "felgrin/error_report.h"

#include <QByteArray>
#include <QString>

namespace felgrin {

// Where no mail server can take the report, the user may save it and attach
// the file to a mail of their own: a UTF-8 text with CR LF line ends that
// names the recipient, then holds the note and the whole error log.
QByteArray savedReportText(const ErrorReport& report, const QString& recipient);

// Writes `text` as a new whole file at `path`: the file is complete or not
// there at all. On failure returns false and puts the reason into `error`.
bool saveReportFile(const QString& path, const QByteArray& text, QString& error);

} // namespace felgrin
