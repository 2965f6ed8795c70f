#include "platform/single_instance.h"

#include "platform/private_runtime_folder.h"
#include "platform/restore_socket.h"

#include <QDir>
#include <QLockFile>

namespace tarabus::platform {

namespace {

// How long a later copy tries to reach the running one (which may have taken
// the lock a moment ago and not be listening yet) and hand over the request.
constexpr int deliveryBoundMs = 2000;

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
    // that has died; listening replaces it.
    m_server = new RestoreSocket(this);
    connect(m_server, &RestoreSocket::restoreRequested, this, &SingleInstance::restoreRequested);
    m_server->listen(m_socketPath);
    return true;
}

bool SingleInstance::askRunningCopyToRestore() {
    if (m_socketPath.isEmpty()) {
        return false;
    }
    return RestoreSocket::sendRestore(m_socketPath, deliveryBoundMs);
}

} // namespace tarabus::platform
