/*
 * Plays the desktop's screen-saver service on the session bus, over a connection of its own, and
 * records the calls it receives in order. The answer chosen at construction decides whether
 * Inhibit returns a cookie, an error, a text or nothing yet; withheld calls are kept until
 * answerWithheldCalls. All cookies come from one counter. A test waits for the name to be free,
 * creates the service, and calls waitForEarlierMessages before it looks at the record.
 */
#include "tests/platform/screen_saver/screen_saver_test_service.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTest>

namespace tarabus::testing {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int waitBoundMilliseconds = 5000;

// QtDBus hands back the existing connection for a name already in use, so each service gets a new
// one.
QString newConnectionName() {
    static int created = 0;
    return QStringLiteral("screen-saver-test-service-%1").arg(++created);
}

} // namespace

const QString ScreenSaverTestService::standardPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString ScreenSaverTestService::olderPath = QStringLiteral("/ScreenSaver");
const QString ScreenSaverTestService::barrierPath = QStringLiteral("/test/barrier");

ScreenSaverTestService::ScreenSaverTestService(Answer answer, const QStringList& paths)
    : m_connectionName(newConnectionName()),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName)),
      m_answer(answer) {
    // Registered whatever the paths, so that waitForEarlierMessages works even with an empty list.
    // The service name comes last: whoever sees it finds the objects in place.
    m_registered = m_bus.registerObject(barrierPath, this, QDBusConnection::ExportAllSlots);
    for (const QString& path : paths) {
        m_registered =
            m_registered && m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
    }
    m_registered = m_registered && m_bus.registerService(service);
}

ScreenSaverTestService::~ScreenSaverTestService() {
    // Leaving the bus also gives up the service name, which the next service needs.
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool ScreenSaverTestService::waitUntilNameIsFree() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return QTest::qWaitFor([bus] { return !bus->isServiceRegistered(service); },
                           waitBoundMilliseconds);
}

uint ScreenSaverTestService::Inhibit(const QString& applicationName, const QString& reason) {
    m_calls.append(QStringLiteral("Inhibit %1").arg(message().path()));
    m_lastApplicationName = applicationName;
    m_lastReason = reason;
    switch (m_answer) {
    case Answer::Cookie:
        return m_nextCookie++;
    case Answer::Error:
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("inhibiting is refused here"));
        return 0;
    case Answer::Text:
        // Keeps QtDBus from sending the return value as the reply; the 0 below never reaches the
        // caller.
        setDelayedReply(true);
        m_bus.send(message().createReply(QStringLiteral("not a cookie")));
        return 0;
    case Answer::Withheld:
        setDelayedReply(true);
        // The stored message is what a later reply is created from.
        m_withheld.append(message());
        return 0;
    }
    return 0;
}

void ScreenSaverTestService::UnInhibit(uint cookie) {
    m_calls.append(QStringLiteral("UnInhibit %1 %2").arg(message().path()).arg(cookie));
}

void ScreenSaverTestService::answerWithheldCalls() {
    // Replies go out in order of arrival, each with a fresh cookie: two calls with the counter at
    // 1001 get 1001 and 1002.
    for (const QDBusMessage& call : std::as_const(m_withheld)) {
        m_bus.send(call.createReply(m_nextCookie++));
    }
    m_withheld.clear();
}

bool ScreenSaverTestService::waitForEarlierMessages() {
    // D-Bus keeps the order of messages between two connections, so an answered ping shows that
    // whatever was sent earlier over sessionBus() has arrived. It is addressed to the connection
    // itself, not the service name.
    const QDBusMessage ping = QDBusMessage::createMethodCall(m_bus.baseService(), barrierPath,
                                                             service, QStringLiteral("Ping"));
    QDBusPendingCallWatcher answered(QDBusConnection::sessionBus().asyncCall(ping));
    QSignalSpy spy(&answered, &QDBusPendingCallWatcher::finished);
    return (answered.isFinished() || spy.wait(waitBoundMilliseconds)) && !answered.isError();
}

} // namespace tarabus::testing
