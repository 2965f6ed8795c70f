#pragma once

#include "felgrin/mail_endpoints.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A Tarabus program folder in a temporary place, with a blank in its name as
// real installation paths may have, and a felgrin.ini beside it.
class TestInstallation {
public:
    // The folder as Tarabus passes it: with the trailing "/".
    QString programFolder() const;
    QString errorLogPath() const;

    void writeErrorLog(const QByteArray& bytes) const;
    void appendToErrorLog(const QByteArray& bytes) const;
    QByteArray errorLog() const;

    // Writes felgrin.ini for the server on 127.0.0.1:`port` and reads it back
    // the way the program does.
    felgrin::MailEndpoints endpointsFor(quint16 port, int responseTimeoutSeconds = 20) const;

private:
    QTemporaryDir m_root;
};
