/*
 * Passes a restore request from a later copy of the program to the running one over a Unix stream
 * socket. The running copy calls listen(), after which socket notifiers lead through
 * acceptConnections() to readFrom(), where each connection's own RestoreRequest judges the bytes
 * and the exact line makes restoreRequested() go out. The later copy calls sendRestore(), which
 * blocks while it connects and writes. Open connections are kept in m_connections by descriptor,
 * with a serial that tells apart two that had the same number.
 */
#include "platform/restore_socket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarabus::platform {
namespace {

const QByteArray restoreLine(RestoreRequest::restoreLine.data(),
                             static_cast<qsizetype>(RestoreRequest::restoreLine.size()));

// A peer that has not sent its whole request by then is dropped.
constexpr int requestBoundMs = 3000;
constexpr unsigned long retryPauseMs = 20;

bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // The comparison is >= because the path needs a terminating zero: with the 108 bytes Linux
    // gives sun_path, the longest path taken is 107 bytes. The zero itself comes from clearing the
    // structure above.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool connectTo(int descriptor, const sockaddr_un& address, int boundMs) {
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return true;
    }
    if (errno != EINPROGRESS && errno != EAGAIN) {
        return false;
    }
    pollfd ready{descriptor, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    return ::poll(&ready, 1, boundMs) == 1 &&
           ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// A partial send advances by what the kernel took; a full buffer is waited out in poll for the
// time left until the deadline.
bool writeAll(int descriptor, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        // MSG_NOSIGNAL turns a peer that has closed into an EPIPE error; without it SIGPIPE would
        // by default end the process.
        const ssize_t sent = ::send(descriptor, bytes.constData() + written,
                                    static_cast<std::size_t>(bytes.size() - written), MSG_NOSIGNAL);
        if (sent > 0) {
            written += sent;
            continue;
        }
        pollfd ready{descriptor, POLLOUT, 0};
        if ((sent < 0 && errno != EAGAIN && errno != EINTR) ||
            ::poll(&ready, 1, static_cast<int>(deadline.remainingTime())) != 1) {
            return false;
        }
    }
    return true;
}

} // namespace

RestoreSocket::RestoreSocket(QObject* parent) : QObject(parent) {}

RestoreSocket::~RestoreSocket() {
    while (!m_connections.empty()) {
        drop(m_connections.begin()->first);
    }
    if (m_listener >= 0) {
        // The notifier must go before its descriptor is closed, or it would watch a closed number.
        m_listenNotifier.reset();
        ::close(m_listener);
        ::unlink(m_path.constData());
    }
}

bool RestoreSocket::listen(const QString& path) {
    m_path = QFile::encodeName(path);
    sockaddr_un address;
    if (!addressOf(m_path, address)) {
        return false;
    }
    ::unlink(m_path.constData());
    m_listener = newSocket();
    // Created for the user alone, before anyone else could connect.
    const mode_t previous = ::umask(0177);
    // The mask leaves the socket file at most mode 0600. It applies to the whole process, so it is
    // put back right after bind.
    const bool bound =
        m_listener >= 0 &&
        ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(m_listener, SOMAXCONN) != 0) {
        if (m_listener >= 0) {
            ::close(m_listener);
            m_listener = -1;
        }
        return false;
    }
    m_listenNotifier = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    connect(m_listenNotifier.get(), &QSocketNotifier::activated, this,
            &RestoreSocket::acceptConnections);
    return true;
}

bool RestoreSocket::sendRestore(const QString& path, int boundMs) {
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(path), address)) {
        return false;
    }
    const QDeadlineTimer deadline(boundMs);
    while (true) {
        const int descriptor = newSocket();
        if (descriptor < 0) {
            return false;
        }
        if (connectTo(descriptor, address, static_cast<int>(deadline.remainingTime()))) {
            const bool written = writeAll(descriptor, restoreLine, deadline);
            ::close(descriptor);
            // True means that the kernel took the whole line, not that the running copy has read
            // it.
            return written;
        }
        ::close(descriptor);
        // A refused connection or an absent socket file is tried again until the deadline, which
        // gives a copy that is just starting time to listen.
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(retryPauseMs);
    }
}

void RestoreSocket::acceptConnections() {
    // Takes every connection that is waiting; the listener does not block, so accept4 returns -1
    // once none is left.
    for (int descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
         descriptor >= 0;
         descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) {
        Connection& connection = m_connections[descriptor];
        connection.serial = ++m_nextSerial;
        connection.notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        connect(connection.notifier.get(), &QSocketNotifier::activated, this,
                [this, descriptor] { readFrom(descriptor); });
        // The timer is not cancelled when the connection ends, so it carries the serial. If
        // descriptor 12 closes with serial 5 and is reused with serial 6, the timer for 5 finds 6
        // and leaves the newer connection alone.
        QTimer::singleShot(requestBoundMs, this, [this, descriptor, serial = connection.serial] {
            dropIfStillWaiting(descriptor, serial);
        });
    }
}

// A connection that ends, or whose bytes so far settle the request, is closed;
// only the exact line "restore" is a request.
void RestoreSocket::readFrom(int descriptor) {
    char bytes[RestoreRequest::longestRequest];
    const ssize_t got = ::recv(descriptor, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    // Stays Refused when recv returns 0 (the peer closed) or fails, so both end in drop().
    auto verdict = RestoreRequest::Verdict::Refused;
    if (got > 0) {
        verdict = m_connections.at(descriptor)
                      .request.take(std::string_view(bytes, static_cast<std::size_t>(got)));
    }
    if (verdict == RestoreRequest::Verdict::Incomplete) {
        return;
    }
    // The connection is gone before the signal goes out, so a slot that runs an event loop cannot
    // meet it again.
    drop(descriptor);
    if (verdict == RestoreRequest::Verdict::Restore) {
        emit restoreRequested();
    }
}

void RestoreSocket::dropIfStillWaiting(int descriptor, quint64 serial) {
    const auto connection = m_connections.find(descriptor);
    if (connection != m_connections.end() && connection->second.serial == serial) {
        drop(descriptor);
    }
}

// Erasing comes first because it destroys the notifier while the descriptor is still open.
void RestoreSocket::drop(int descriptor) {
    m_connections.erase(descriptor);
    ::close(descriptor);
}

} // namespace tarabus::platform
