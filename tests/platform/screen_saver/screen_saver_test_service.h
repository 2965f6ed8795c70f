#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

namespace tarabus::testing {

// A freedesktop.org screen-saver service of the tests' own on the private
// session bus. It has a bus connection of its own, so every call from the
// program really passes the bus daemon. It records each Inhibit and UnInhibit
// with the object path it reached, and hands out the cookies 1001, 1002, ...
class ScreenSaverTestService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // How the service answers Inhibit.
    enum class Answer {
        Cookie,   // the next cookie at once
        Error,    // an error reply, as a desktop that refuses
        Text,     // a text where the cookie belongs
        Withheld, // nothing until answerWithheldCalls()
    };

    static const QString standardPath;
    static const QString olderPath;

    // Owns the service name and serves the interface at `paths` (none: the
    // name is owned but no object answers).
    ScreenSaverTestService(Answer answer, const QStringList& paths);
    ~ScreenSaverTestService() override;

    // The bus lets the name of an ended service go a moment later; false when
    // it is still taken after a few seconds.
    static bool waitUntilNameIsFree();

    bool isRegistered() const { return m_registered; }
    // "Inhibit PATH" and "UnInhibit PATH COOKIE", in the order received.
    QStringList calls() const { return m_calls; }
    QString lastApplicationName() const { return m_lastApplicationName; }
    QString lastReason() const { return m_lastReason; }
    int withheldCallCount() const { return static_cast<int>(m_withheld.size()); }

    // Answers the withheld Inhibit calls, each with the next cookie.
    void answerWithheldCalls();

    // Waits until every message that the default session connection sent
    // before has reached this service (the bus keeps one sender's order);
    // false when that takes longer than a few seconds.
    bool waitForEarlierMessages();

public slots:
    uint Inhibit(const QString& applicationName, const QString& reason);
    void UnInhibit(uint cookie);
    // Answers at once; waitForEarlierMessages() calls it.
    void Ping() {}

private:
    static const QString barrierPath;

    QString m_connectionName;
    QDBusConnection m_bus;
    Answer m_answer;
    bool m_registered = false;
    uint m_nextCookie = 1001;
    QStringList m_calls;
    QString m_lastApplicationName;
    QString m_lastReason;
    QList<QDBusMessage> m_withheld;
};

} // namespace tarabus::testing
