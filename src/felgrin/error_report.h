#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace felgrin {

// One mail to the author: the user's note and the error log as it was read at
// the moment of sending. The log's bytes are Tarabus's own (code page 1250)
// and travel unchanged.
struct ErrorReport {
    QString note;
    QByteArray errorLog;
};

// The name the log is attached under, and the file name Tarabus writes it to.
inline constexpr auto errorLogFileName = "ErrorLog.txt";

// Reads the whole file at `path`, as Tarabus writes it (see
// error_log::throughInstallationLink); anything but a regular file there is
// refused at once. On failure returns nothing and puts the reason, naming
// the file, into `error`.
std::optional<QByteArray> readErrorLog(const QString& path, QString& error);

} // namespace felgrin
