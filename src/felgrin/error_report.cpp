/*
 * Reads the error log through a descriptor opened by the core code and handed to a QFile, turning
 * a failure at either stage into a message for the user.
 */
#include "felgrin/error_report.h"

#include "core/error_log.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <QDir>
#include <QFile>

namespace felgrin {

std::optional<QByteArray> readErrorLog(const QString& path, QString& error) {
    const auto opened = tarabus::openForReading(
        tarabus::error_log::throughInstallationLink(QFile::encodeName(path).toStdString()),
        tarabus::kFileNotLink);
    QFile file;
    // The descriptor is tested first, so QFile is never given a failed one; AutoCloseHandle lets
    // QFile close it on the later returns.
    if (opened.fd < 0 || !file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason =
            opened.fd < 0 ? QString::fromStdString(tarabus::inOutErrorMessage(opened.errorCode))
                          : file.errorString();
        error = QStringLiteral("Cannot open file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return std::nullopt;
    }
    auto contents = file.readAll();
    // readAll() may return only part of the data after a failure, so the error state decides.
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("Cannot read file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    return contents;
}

} // namespace felgrin
