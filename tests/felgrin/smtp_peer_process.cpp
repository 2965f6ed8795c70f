/*
 * Runs the Python mail server and learns what it did. The port comes once, as the first line of
 * its standard output; everything later is read from files the server leaves in the temporary
 * folder. So start() must succeed before port() means anything, while the other queries can be
 * repeated at any time.
 */
#include "tests/felgrin/smtp_peer_process.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>

SmtpPeerProcess::~SmtpPeerProcess() {
    // Waiting after the kill makes sure the server is gone before the members, and with them its
    // folder, are destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool SmtpPeerProcess::start(const QString& mode) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(FELGRIN_TEST_PYTHON),
                    {QStringLiteral(FELGRIN_SMTP_PEER), QStringLiteral("--folder"), m_folder.path(),
                     QStringLiteral("--mode"), mode});
    if (!m_process.waitForStarted()) {
        return false;
    }
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(30000)) {
            return false;
        }
    }
    const auto line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        return false;
    }
    // "PORT 40125" gives 40125. Text that is no number gives 0, which counts as a failed start.
    m_port = static_cast<quint16>(line.mid(5).toUInt());
    return m_port != 0;
}

QList<QJsonObject> SmtpPeerProcess::mails() const {
    QList<QJsonObject> mails;
    // Mails are numbered from 1 without gaps, so the first missing file ends the list.
    for (int number = 1;; ++number) {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("mail-%1.json").arg(number)));
        if (!file.open(QIODevice::ReadOnly)) {
            return mails;
        }
        mails.append(QJsonDocument::fromJson(file.readAll()).object());
    }
}

int SmtpPeerProcess::quitCount() const {
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("quit.log")));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return static_cast<int>(file.readAll().count('\n'));
}

bool SmtpPeerProcess::hasStalled() const {
    return QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("stalled")));
}

quint16 closedPort() {
    // Listening without a port number takes a free one, and the server's destructor closes it
    // again on return.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
