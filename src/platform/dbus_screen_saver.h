#pragma once

#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;

namespace tarabus::platform {

// Keeps the desktop's screen saver from starting by holding an inhibition of
// the freedesktop.org screen-saver service on the session bus. The desktop
// drops the inhibition by itself when the program ends, however it ends.
//
// No call waits for the bus: Inhibit is sent asynchronously and its cookie is
// taken when the reply arrives through the event loop; UnInhibit is sent
// without waiting for any reply. A cookie that arrives after switchOn() is
// handed back at once. Without a session bus, without the service, or on an
// error reply nothing happens and nothing is reported. A cookie that comes
// after the reply timeout, or after the object has ended, is left to the
// desktop, which drops it when the program ends.
class DBusScreenSaver : public ScreenSaver {
public:
    // How long the answer to Inhibit is awaited in the background. It is
    // generous for a desktop that is busy at login; the program never waits.
    static constexpr std::chrono::milliseconds defaultReplyTimeout{5000};

    explicit DBusScreenSaver(std::chrono::milliseconds replyTimeout = defaultReplyTimeout);
    ~DBusScreenSaver() override;

    DBusScreenSaver(const DBusScreenSaver&) = delete;
    DBusScreenSaver& operator=(const DBusScreenSaver&) = delete;

    void switchOff() override;
    void switchOn() override;

    // Whether a cookie is held, and whether an Inhibit still awaits its reply.
    bool holdsInhibition() const { return m_held.has_value(); }
    bool awaitsReply() const { return m_pendingInhibit != nullptr; }

private:
    struct Inhibition {
        QString path;
        uint cookie = 0;
    };

    void requestInhibition(const QString& path);
    void inhibitionAnswered(const QString& path);
    void release(const Inhibition& inhibition);
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
    std::chrono::milliseconds m_replyTimeout;
    bool m_wantedOff = false;
    std::optional<Inhibition> m_held;
    std::unique_ptr<QDBusPendingCallWatcher> m_pendingInhibit;
};

} // namespace tarabus::platform
