#include "platform/single_instance.h"

#include "platform/restore_socket.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace tarabus::platform {

namespace {

// How long a later copy tries to reach the running one (which may have taken
// the lock a moment ago and not be listening yet) and hand over the request.
constexpr int requestBoundMs = 2000;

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
    // that has died; listening replaces it.
    m_server = new RestoreSocket(this);
    connect(m_server, &RestoreSocket::restoreRequested, this, &SingleInstance::restoreRequested);
    m_server->listen(m_socketPath);
    return true;
}

bool SingleInstance::askRunningCopyToRestore() {
    return RestoreSocket::sendRestore(m_socketPath, requestBoundMs);
}

} // namespace tarabus::platform
