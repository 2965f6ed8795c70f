// Where a window goes among the screens' available areas.
#include "tarabus/windows/screen_placement.h"

#include <QTest>
#include <climits>

using tarabus::screen_placement::placeWithin;

namespace {

// Two screens side by side, the second one lower, with a task bar along the
// first screen's bottom edge.
const QList<QRect> kTwoScreens{QRect(0, 0, 1024, 738), QRect(1024, 100, 800, 600)};
// At this size the top left corner can go as far as (488, 358) on the first screen, from 1024 -
// 536 and 738 - 380, and (1288, 320) on the second.
const QSize kWindow(536, 380);

} // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowKeepsToTheScreens_data() {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("on the first screen") << QPoint(217, 116) << QPoint(217, 116);
        QTest::newRow("on the second screen") << QPoint(1200, 200) << QPoint(1200, 200);
        // The window spans x 800 to 1336, over the seam at 1024, and may stay there although
        // neither screen holds it whole.
        QTest::newRow("across both screens") << QPoint(800, 200) << QPoint(800, 200);
        QTest::newRow("over the task bar") << QPoint(217, 500) << QPoint(217, 358);
        // Rows 100 to 380 of the window still overlap the second screen, so it moves down there
        // rather than to the first.
        QTest::newRow("above the lower second screen") << QPoint(1200, 0) << QPoint(1200, 100);
        QTest::newRow("mostly off the second screen's right edge")
            << QPoint(1700, 200) << QPoint(1288, 200);
        QTest::newRow("on no screen at all") << QPoint(-3000, -3000) << QPoint(0, 0);
        // A window touching no screen goes to the first one in the list, even when the second is
        // nearer, and is clamped there.
        QTest::newRow("far below the second screen") << QPoint(1500, 9000) << QPoint(488, 358);
        // Adding the window's size to such a coordinate would overflow an int.
        QTest::newRow("the largest numbers") << QPoint(INT_MAX, INT_MAX) << QPoint(488, 358);
        QTest::newRow("the smallest numbers") << QPoint(INT_MIN, INT_MIN) << QPoint(0, 0);
    }
    void theWindowKeepsToTheScreens() {
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, placed);
        QCOMPARE(placeWithin(wanted, kWindow, kTwoScreens), placed);
    }

    // Here the furthest corner would be negative, 400 - 536 = -136 and 300 - 380 = -80, so the top
    // left limit must win over the bottom right one.
    void aWindowLargerThanItsScreenKeepsItsTopLeftCornerOnIt() {
        const QList<QRect> small{QRect(0, 0, 400, 300)};
        QCOMPARE(placeWithin(QPoint(100, 100), kWindow, small), QPoint(0, 0));
        QCOMPARE(placeWithin(QPoint(-50, -50), kWindow, small), QPoint(0, 0));
    }

    void withoutScreensNothingMoves() {
        QCOMPARE(placeWithin(QPoint(-5000, 7000), kWindow, {}), QPoint(-5000, 7000));
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
