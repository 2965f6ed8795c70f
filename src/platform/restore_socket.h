#pragma once

#include "platform/restore_request.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSocketNotifier;

namespace tarabus::platform {

// The running copy's side of the restore request: a Unix-domain socket that
// only the user can reach, read through the event loop. Each connection may
// send one request (see RestoreRequest); "restore" makes restoreRequested()
// fire. A connection that has not sent its whole request within a few seconds
// is dropped, so that idle peers cannot pile up until no later copy gets
// through. Plain POSIX sockets
// keep the program clear of Qt's network library and what it loads.
class RestoreSocket : public QObject {
    Q_OBJECT
public:
    explicit RestoreSocket(QObject* parent = nullptr);
    ~RestoreSocket() override;

    // Listens at `path`, replacing a socket file left there; false on failure.
    bool listen(const QString& path);

    // A later copy's side: connects to `path` (retrying while the running
    // copy may not listen yet) and hands over the request, within `boundMs`.
    static bool sendRestore(const QString& path, int boundMs);

signals:
    void restoreRequested();

private:
    struct Connection {
        std::unique_ptr<QSocketNotifier> notifier;
        RestoreRequest request;
        quint64 serial = 0; // tells a reused descriptor from the one a timer meant
    };

    void acceptConnections();
    void readFrom(int descriptor);
    void drop(int descriptor);
    void dropIfStillWaiting(int descriptor, quint64 serial);

    QByteArray m_path;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listenNotifier;
    std::map<int, Connection> m_connections;
    quint64 m_nextSerial = 0;
};

} // namespace tarabus::platform
