#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;

namespace tarabus::platform {

class RestoreSocket;

// Lets one copy of the program run per user. The first copy holds a lock file
// in the user's private runtime folder and listens on a local socket beside
// it; a later copy finds the lock taken and asks the first one, over the
// socket, to restore itself. A lock left behind by a copy that crashed is
// taken over. A peer that does not send its request within a few seconds is
// dropped. Without a private folder there is no guard: every copy runs.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` is the lock's and the socket's base name; `folder` defaults to
    // privateRuntimeFolder().
    explicit SingleInstance(const QString& name, const QString& folder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one running copy and listens for
    // restore requests. False when another copy runs.
    bool tryToBecomeTheRunningCopy();

    // Asks the running copy to restore itself and waits (bounded) until the
    // request has been delivered. False when no copy answered.
    bool askRunningCopyToRestore();

signals:
    void restoreRequested();

private:
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    RestoreSocket* m_server = nullptr;
};

} // namespace tarabus::platform
