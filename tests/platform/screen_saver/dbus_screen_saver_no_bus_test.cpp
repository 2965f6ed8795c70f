// The screen saver without any session bus to ask: every switch returns at
// once and nothing is held. CTest runs this with the bus address unset,
// pointing at no socket, and malformed.
#include "platform/dbus_screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QTest>
#include <optional>

using tarabus::platform::DBusScreenSaver;

class DBusScreenSaverNoBusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QDBusConnection::sessionBus().isConnected(),
                 "a session bus is reachable, but this test is about having none");
    }

    void switchesDoNothingAndReturnAtOnce() {
        QElapsedTimer elapsed;
        elapsed.start();
        std::optional<DBusScreenSaver> screenSaver(std::in_place);
        screenSaver->switchOff();
        screenSaver->switchOff();
        QCoreApplication::processEvents();
        QVERIFY(!screenSaver->awaitsReply());
        QVERIFY(!screenSaver->holdsInhibition());
        screenSaver->switchOn();
        screenSaver->switchOff();
        screenSaver.reset();
        QVERIFY(elapsed.elapsed() < DBusScreenSaver::defaultReplyTimeout.count());
    }
};

QTEST_GUILESS_MAIN(DBusScreenSaverNoBusTest)
#include "dbus_screen_saver_no_bus_test.moc"
