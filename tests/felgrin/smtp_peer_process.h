#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The SMTP server of smtp_peer.py as a child process on 127.0.0.1. It goes
// away with the object.
class SmtpPeerProcess {
public:
    SmtpPeerProcess() = default;
    ~SmtpPeerProcess();
    SmtpPeerProcess(const SmtpPeerProcess&) = delete;
    SmtpPeerProcess& operator=(const SmtpPeerProcess&) = delete;

    // Starts the server in `mode` (accept, refuse-recipient, drop-in-data,
    // stall, silent) and waits until it listens. False when it did not come up.
    bool start(const QString& mode);
    quint16 port() const { return m_port; }

    // The summaries of the mails received so far, in the order they came.
    QList<QJsonObject> mails() const;
    // How many sessions the client ended with QUIT.
    int quitCount() const;
    // Whether a stalling server has taken a mail's data and stopped answering.
    bool hasStalled() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort();
