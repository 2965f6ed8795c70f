// The system clock reads local wall time and the time since boot, the clock
// that the seed of the random generator and the wake-up counts rely on.
#include "platform/system_clock.h"

#include <QFile>
#include <QTest>

using tarabus::platform::SystemClock;

namespace {

// The kernel's own seconds since boot, suspend included, to 10 ms.
std::uint32_t uptimeMilliseconds() {
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const double seconds = uptime.readLine().split(' ').value(0).toDouble();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds * 1000.0));
}

} // namespace

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void nowIsTheLocalWallTime() {
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = SystemClock().now();
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(now.timeSpec(), Qt::LocalTime);
        QVERIFY(before <= now && now <= after);
    }

    void millisecondsSinceBootFollowTheKernelsUptime() {
        if (!QFile::exists(QStringLiteral("/proc/uptime"))) {
            QSKIP("no /proc/uptime here");
        }
        const std::uint32_t before = uptimeMilliseconds();
        const std::uint32_t reading = SystemClock().millisecondsSinceBoot();
        const std::uint32_t after = uptimeMilliseconds();
        // Unsigned differences stay right across a wrap of the 32-bit count;
        // the margin covers the 10 ms steps of /proc/uptime.
        constexpr std::uint32_t margin = 20;
        QVERIFY(static_cast<std::uint32_t>(reading + margin - before) <=
                static_cast<std::uint32_t>(after - before) + 2 * margin);
    }
};

QTEST_GUILESS_MAIN(SystemClockTest)
#include "system_clock_test.moc"
