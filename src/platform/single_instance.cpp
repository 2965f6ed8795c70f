#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace tarabus::platform {

namespace {

const QByteArray restoreLine = "restore\n";

// A request longer than this is not ours; the connection is dropped.
constexpr qint64 longestRequest = 64;

// How long a later copy tries to reach the running one (which may have taken
// the lock a moment ago and not be listening yet), and then to hand over the
// request.
constexpr int connectionBoundMs = 2000;
constexpr unsigned long retryPauseMs = 20;
constexpr int writeBoundMs = 2000;

QString folderOrRuntimeFolder(const QString& folder) {
    if (!folder.isEmpty()) {
        return folder;
    }
    // Qt makes a private fallback folder when the session sets none.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent) {
    const QDir base(folderOrRuntimeFolder(folder));
    m_lockPath = base.filePath(name + QStringLiteral(".lock"));
    m_socketPath = base.filePath(name + QStringLiteral(".socket"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryToBecomeTheRunningCopy() {
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // The lock is held for the whole run, so its age says nothing; only a
    // lock whose owner process has gone is stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // A lock that cannot even be written leaves the guard out: the
        // program simply starts.
        return m_lock->error() != QLockFile::LockFailedError;
    }
    // The lock is ours, so a socket file left beside it belongs to a copy
    // that has died.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptRestoreRequest);
    m_server->listen(m_socketPath);
    return true;
}

bool SingleInstance::askRunningCopyToRestore() {
    const QDeadlineTimer deadline(connectionBoundMs);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(retryPauseMs);
    }
    socket.write(restoreLine);
    const bool written = socket.waitForBytesWritten(writeBoundMs);
    socket.disconnectFromServer();
    return written;
}

void SingleInstance::acceptRestoreRequest() {
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
            if (connection->canReadLine()) {
                const bool isRestore = connection->readLine(longestRequest) == restoreLine;
                connection->disconnectFromServer();
                if (isRestore) {
                    emit restoreRequested();
                }
            } else if (connection->bytesAvailable() > longestRequest) {
                connection->disconnectFromServer();
            }
        });
    }
}

} // namespace tarabus::platform
