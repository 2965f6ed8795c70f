#include "platform/single_instance.h"

#include "platform/private_runtime_folder.h"
#include "platform/restore_request.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <memory>

namespace tarabus::platform {

namespace {

// How long a later copy tries to reach the running one (which may have taken
// the lock a moment ago and not be listening yet), and then to hand over the
// request.
constexpr int connectionBoundMs = 2000;
constexpr unsigned long retryPauseMs = 20;
constexpr int writeBoundMs = 2000;

// A peer that has not sent its whole request by then is dropped, so that idle
// connections cannot pile up until no later copy gets through.
constexpr int requestBoundMs = 3000;

QString folderOrRuntimeFolder(const QString& folder) {
    return folder.isEmpty() ? privateRuntimeFolder() : folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent) {
    const QString baseFolder = folderOrRuntimeFolder(folder);
    if (baseFolder.isEmpty()) {
        return; // no private folder: the program runs without the guard
    }
    const QDir base(baseFolder);
    m_lockPath = base.filePath(name + QStringLiteral(".lock"));
    m_socketPath = base.filePath(name + QStringLiteral(".socket"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryToBecomeTheRunningCopy() {
    if (m_lockPath.isEmpty()) {
        return true;
    }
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
    if (m_socketPath.isEmpty()) {
        return false;
    }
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
    socket.write(RestoreRequest::restoreLine.data(),
                 static_cast<qint64>(RestoreRequest::restoreLine.size()));
    const bool written = socket.waitForBytesWritten(writeBoundMs);
    socket.disconnectFromServer();
    return written;
}

void SingleInstance::acceptRestoreRequest() {
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        QTimer::singleShot(requestBoundMs, connection, [connection] {
            connection->abort();
            connection->deleteLater();
        });
        auto request = std::make_shared<RestoreRequest>();
        connect(connection, &QLocalSocket::readyRead, this, [this, connection, request] {
            const QByteArray bytes = connection->readAll();
            const auto verdict = request->take(std::string_view(bytes.constData(), bytes.size()));
            if (verdict == RestoreRequest::Verdict::Incomplete) {
                return;
            }
            // One verdict per connection: nothing that follows is read.
            disconnect(connection, &QLocalSocket::readyRead, this, nullptr);
            connection->disconnectFromServer();
            if (verdict == RestoreRequest::Verdict::Restore) {
                emit restoreRequested();
            }
        });
    }
}

} // namespace tarabus::platform
