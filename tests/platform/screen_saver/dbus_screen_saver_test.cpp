// The screen saver switched off and on through a screen-saver service of our
// own on a private session bus: what the desktop is asked, with which cookie,
// at which path, and that nothing waits for a service that does not answer.
#include "platform/dbus_screen_saver.h"
#include "tests/platform/screen_saver/screen_saver_test_service.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <optional>

using tarabus::platform::DBusScreenSaver;
using tarabus::testing::ScreenSaverTestService;
using Answer = ScreenSaverTestService::Answer;

Q_DECLARE_METATYPE(ScreenSaverTestService::Answer)

namespace {

QString inhibit(const QString& path) {
    return QStringLiteral("Inhibit ") + path;
}

QString unInhibit(const QString& path, uint cookie) {
    return QStringLiteral("UnInhibit %1 %2").arg(path).arg(cookie);
}

constexpr std::chrono::milliseconds shortReplyTimeout{200};

} // namespace

class DBusScreenSaverTest : public QObject {
    Q_OBJECT

private:
    const QString& standard = ScreenSaverTestService::standardPath;
    const QString& older = ScreenSaverTestService::olderPath;
    std::unique_ptr<ScreenSaverTestService> m_service;

    // False when the service could not take its name on the bus.
    bool startService(Answer answer, const QStringList& paths) {
        if (!ScreenSaverTestService::waitUntilNameIsFree()) {
            return false;
        }
        m_service = std::make_unique<ScreenSaverTestService>(answer, paths);
        return m_service->isRegistered();
    }

    // Lets the screen saver take every answer it waits for, then waits until
    // everything it sent has reached the service.
    void settle(std::optional<DBusScreenSaver>& screenSaver) {
        if (screenSaver) {
            QTRY_VERIFY(!screenSaver->awaitsReply());
        }
        QVERIFY(m_service->waitForEarlierMessages());
    }

private slots:
    void cleanup() { m_service.reset(); }

    // The steps: "off" and "on" call the screen saver at once, one after the
    // other, without letting a reply in; "settle" lets the replies in;
    // "answer" makes the service answer the calls it withheld; "destroy"
    // ends the screen saver object.
    void requestsReachTheDesktop_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("servedPaths");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedCalls");

        const QStringList both{standard, older};
        QTest::newRow("off then on hands the cookie back")
            << Answer::Cookie << both << QStringList{"off", "settle", "on"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001)};
        QTest::newRow("on before the cookie came hands it back when it comes")
            << Answer::Cookie << both << QStringList{"off", "on"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001)};
        QTest::newRow("a withheld cookie that comes after on goes back")
            << Answer::Withheld << both << QStringList{"off", "on", "answer"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001)};
        QTest::newRow("off twice while off inhibits once")
            << Answer::Cookie << both << QStringList{"off", "settle", "off"}
            << QStringList{inhibit(standard)};
        QTest::newRow("off twice while the cookie is awaited inhibits once")
            << Answer::Cookie << both << QStringList{"off", "off"}
            << QStringList{inhibit(standard)};
        QTest::newRow("on without off asks nothing")
            << Answer::Cookie << both << QStringList{"on"} << QStringList{};
        QTest::newRow("on twice hands the cookie back once")
            << Answer::Cookie << both << QStringList{"off", "settle", "on", "on"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001)};
        QTest::newRow("off again after on inhibits anew")
            << Answer::Cookie << both << QStringList{"off", "settle", "on", "off", "settle", "on"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001), inhibit(standard),
                           unInhibit(standard, 1002)};
        QTest::newRow("the end of the object hands the cookie back")
            << Answer::Cookie << both << QStringList{"off", "settle", "destroy"}
            << QStringList{inhibit(standard), unInhibit(standard, 1001)};
        QTest::newRow("the end of the object without off asks nothing")
            << Answer::Cookie << both << QStringList{"destroy"} << QStringList{};
        QTest::newRow("only the older path: it is used for both calls")
            << Answer::Cookie << QStringList{older} << QStringList{"off", "settle", "on"}
            << QStringList{inhibit(older), unInhibit(older, 1001)};
        QTest::newRow("only the older path, on before the first answer: no second try")
            << Answer::Cookie << QStringList{older} << QStringList{"off", "on"} << QStringList{};
        QTest::newRow("the name without the object: nothing held")
            << Answer::Cookie << QStringList{} << QStringList{"off", "settle", "on"}
            << QStringList{};
        QTest::newRow("an error reply: nothing held, no other path tried")
            << Answer::Error << both << QStringList{"off", "settle", "on"}
            << QStringList{inhibit(standard)};
        QTest::newRow("a reply without a cookie: nothing held")
            << Answer::Text << both << QStringList{"off", "settle", "on"}
            << QStringList{inhibit(standard)};
        QTest::newRow("off after an error reply asks again")
            << Answer::Error << both << QStringList{"off", "settle", "off"}
            << QStringList{inhibit(standard), inhibit(standard)};
    }

    void requestsReachTheDesktop() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, servedPaths);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedCalls);
        QVERIFY(startService(answer, servedPaths));

        std::optional<DBusScreenSaver> screenSaver(std::in_place);
        for (const QString& step : steps) {
            if (step == "off") {
                screenSaver->switchOff();
            } else if (step == "on") {
                screenSaver->switchOn();
            } else if (step == "settle") {
                settle(screenSaver);
            } else if (step == "answer") {
                QTRY_COMPARE(m_service->withheldCallCount(), 1);
                m_service->answerWithheldCalls();
            } else if (step == "destroy") {
                screenSaver.reset();
            }
        }
        settle(screenSaver);
        QCOMPARE(m_service->calls(), expectedCalls);
    }

    void inhibitNamesTheProgramAndWhy() {
        QVERIFY(startService(Answer::Cookie, {standard}));
        std::optional<DBusScreenSaver> screenSaver(std::in_place);
        screenSaver->switchOff();
        settle(screenSaver);
        QVERIFY(screenSaver->holdsInhibition());
        QCOMPARE(m_service->lastApplicationName(), QStringLiteral("Tarabus"));
        QCOMPARE(m_service->lastReason(), QStringLiteral("Probíhá rozhovor s počítačem"));
    }

    void noServiceOnTheBusHoldsNothing() {
        QVERIFY(ScreenSaverTestService::waitUntilNameIsFree());
        DBusScreenSaver screenSaver;
        screenSaver.switchOff();
        QTRY_VERIFY(!screenSaver.awaitsReply());
        QVERIFY(!screenSaver.holdsInhibition());
        screenSaver.switchOn();
    }

    // A service that never answers: no call waits for it, and once the reply
    // time is over the next switch-off asks again.
    void silentServiceBlocksNothing() {
        QVERIFY(startService(Answer::Withheld, {standard}));
        std::optional<DBusScreenSaver> screenSaver(std::in_place, shortReplyTimeout);

        QElapsedTimer calls;
        calls.start();
        screenSaver->switchOff();
        screenSaver->switchOn();
        screenSaver->switchOff();
        QVERIFY(calls.elapsed() < shortReplyTimeout.count());

        QTRY_VERIFY(!screenSaver->awaitsReply());
        QVERIFY(!screenSaver->holdsInhibition());
        screenSaver->switchOff();
        settle(screenSaver);
        QCOMPARE(m_service->calls(), (QStringList{inhibit(standard), inhibit(standard)}));
    }

    // A cookie that comes after the reply time is lost to the program; the
    // desktop drops it when the program ends. The program holds nothing and
    // hands back nothing it does not know.
    void cookieAfterTheReplyTimeIsIgnored() {
        QVERIFY(startService(Answer::Withheld, {standard}));
        std::optional<DBusScreenSaver> screenSaver(std::in_place, shortReplyTimeout);
        screenSaver->switchOff();
        QTRY_COMPARE(m_service->withheldCallCount(), 1);
        QTRY_VERIFY(!screenSaver->awaitsReply());

        m_service->answerWithheldCalls();
        settle(screenSaver);
        QVERIFY(!screenSaver->holdsInhibition());
        screenSaver->switchOn();
        settle(screenSaver);
        QCOMPARE(m_service->calls(), QStringList{inhibit(standard)});
    }
};

QTEST_GUILESS_MAIN(DBusScreenSaverTest)
#include "dbus_screen_saver_test.moc"
