/*
 * Keeps a throwaway installation on disk for the tests. Each log method asks for the path through
 * programFolder(), which creates the folder if needed, so they can be called in any order. An
 * absent log reads as an empty array. The ini file lies in the temporary root, outside the program
 * folder.
 */
#include "tests/felgrin/felgrin_installation.h"

#include <QDir>
#include <QFile>

QString TestInstallation::programFolder() const {
    const auto folder = m_root.filePath(QStringLiteral("Tara bus"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

QString TestInstallation::errorLogPath() const {
    return programFolder() + "ErrorLog.txt";
}

void TestInstallation::writeErrorLog(const QByteArray& bytes) const {
    QFile file(errorLogPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

void TestInstallation::appendToErrorLog(const QByteArray& bytes) const {
    QFile file(errorLogPath());
    if (file.open(QIODevice::Append)) {
        file.write(bytes);
    }
}

QByteArray TestInstallation::errorLog() const {
    QFile file(errorLogPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

felgrin::MailEndpoints TestInstallation::endpointsFor(quint16 port,
                                                      int responseTimeoutSeconds) const {
    const auto iniPath = m_root.filePath(QStringLiteral("felgrin.ini"));
    QFile ini(iniPath);
    if (ini.open(QIODevice::WriteOnly)) {
        ini.write(QStringLiteral("[Posta]\nServer=127.0.0.1\nPort=%1\nLimitOdpovedi=%2\n")
                      .arg(port)
                      .arg(responseTimeoutSeconds)
                      .toUtf8());
    }
    // Closing flushes the text to disk; loadMailEndpoints opens the file by its path and would
    // otherwise find it empty or cut short.
    ini.close();
    return felgrin::loadMailEndpoints(iniPath);
}
