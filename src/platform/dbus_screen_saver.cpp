#include "platform/dbus_screen_saver.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tarabus::platform {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");
// Current desktops serve the first path; older ones only the second.
const QString standardPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString olderPath = QStringLiteral("/ScreenSaver");

const QString applicationName = QStringLiteral("Tarabus");
const QString reason = QStringLiteral("Probíhá rozhovor s počítačem");

// The errors that say the service is there but not at this path.
bool isMissingAtPath(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

DBusScreenSaver::DBusScreenSaver(std::chrono::milliseconds replyTimeout)
    : m_replyTimeout(replyTimeout) {}

DBusScreenSaver::~DBusScreenSaver() {
    if (m_held) {
        release(*m_held);
    }
}

void DBusScreenSaver::switchOff() {
    m_wantedOff = true;
    if (m_held || m_pendingInhibit || !bus().isConnected()) {
        return;
    }
    requestInhibition(standardPath);
}

void DBusScreenSaver::switchOn() {
    m_wantedOff = false;
    if (m_held) {
        release(*m_held);
        m_held.reset();
    }
}

// The session bus is reached the first time the screen saver is switched
// off, so that a program that never asks costs no connection at start.
QDBusConnection& DBusScreenSaver::bus() {
    if (!m_bus) {
        m_bus = QDBusConnection::sessionBus();
    }
    return *m_bus;
}

void DBusScreenSaver::requestInhibition(const QString& path) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Inhibit"));
    call << applicationName << reason;
    const auto timeout = static_cast<int>(m_replyTimeout.count());
    m_pendingInhibit = std::make_unique<QDBusPendingCallWatcher>(bus().asyncCall(call, timeout));
    QObject::connect(m_pendingInhibit.get(), &QDBusPendingCallWatcher::finished,
                     m_pendingInhibit.get(), [this, path] { inhibitionAnswered(path); });
}

void DBusScreenSaver::inhibitionAnswered(const QString& path) {
    const QDBusPendingReply<uint> reply = *m_pendingInhibit;
    // The watcher is still emitting the signal that brought us here.
    m_pendingInhibit.release()->deleteLater();

    if (reply.isError()) {
        if (m_wantedOff && path == standardPath && isMissingAtPath(reply.error())) {
            requestInhibition(olderPath);
        }
        return;
    }
    const Inhibition inhibition{path, reply.value()};
    if (m_wantedOff) {
        m_held = inhibition;
    } else {
        release(inhibition);
    }
}

void DBusScreenSaver::release(const Inhibition& inhibition) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, inhibition.path, interface,
                                                       QStringLiteral("UnInhibit"));
    call << inhibition.cookie;
    bus().send(call);
}

} // namespace tarabus::platform
