/*
 * Fixes an instant in UTC, hands it to the window and reads the clock and date texts back from
 * labels found by object name, a prefix followed by the zone id. A second test looks at the
 * timer's state and interval without waiting for a tick.
 */
#include "plugins/morvana/twnd_svetove_casy.h"
#include "plugins/morvana/world_cities.h"

#include <QLabel>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

namespace morvana {

class SvetoveCasyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryCityAtTheGivenInstant();
    void ticksEverySecond();
};

void SvetoveCasyWindowTest::showsEveryCityAtTheGivenInstant() {
    TwndSvetoveCasy window;
    window.showTimes(
        QDateTime(QDate(2026, 7, 1), QTime(12, 0, 0), QTimeZone(QByteArrayLiteral("UTC"))));

    const auto label = [&window](const char* prefix, const char* zone) {
        return window.findChild<QLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(zone))
            ->text();
    };
    // Noon UTC on a July day: Prague is on summer time, two hours ahead, and its date line says
    // so; Tokyo is nine ahead with no such note, Los Angeles seven behind.
    QCOMPARE(label("lblCas_", "Europe/Prague"), QStringLiteral("14:00:00"));
    QCOMPARE(label("lblDatum_", "Europe/Prague"),
             QStringLiteral("středa 1. 7. 2026, UTC+2, letní čas"));
    QCOMPARE(label("lblCas_", "Asia/Tokyo"), QStringLiteral("21:00:00"));
    QCOMPARE(label("lblDatum_", "Asia/Tokyo"), QStringLiteral("středa 1. 7. 2026, UTC+9"));
    QCOMPARE(label("lblCas_", "America/Los_Angeles"), QStringLiteral("05:00:00"));
    for (const City& city : worldCities()) {
        QVERIFY(!label("lblCas_", city.zoneId.constData()).isEmpty());
    }
}

void SvetoveCasyWindowTest::ticksEverySecond() {
    TwndSvetoveCasy window;
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrHodiny"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

} // namespace morvana

QTEST_MAIN(morvana::SvetoveCasyWindowTest)
#include "svetove_casy_window_test.moc"
