// What a screen reader learns of the log viewer's text box: a list named as
// the viewer names it, whose items are the lines on screen and the line under
// the cursor, and which tells of each move of the cursor.
#include "tarabus/log_viewer/log_view.h"

#include <QAccessible>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using tarabus::LogView;

namespace {

// Copies taken while the event is delivered, because the item it speaks of may have changed or
// gone by the time a test looks.
struct HeardEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// The update handler is a plain function with no place for a context pointer, so the events go
// into one static list. It outlives each test and has to be cleared between them.
std::vector<HeardEvent>& heardEvents() {
    static std::vector<HeardEvent> events;
    return events;
}

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    // An event may have no interface behind it; such an event has no role or name to record.
    if (target != nullptr) {
        heardEvents().push_back({event->type(), target->role(), target->text(QAccessible::Name)});
    }
}

} // namespace

class LogViewAccessibleTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    QString logPath() const { return m_folder.filePath(QStringLiteral("zapisy.txt")); }

    // A log of `count` lines "řádek N", shown in a view with room for a few.
    void showLog(LogView& view, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            // The literal is split because a hex escape takes in every hex digit that follows: the
            // "de" of "dek" would become part of \xE1.
            bytes += "\xF8\xE1"
                     "dek " +
                     QByteArray::number(i) + "\r\n";
        }
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        view.resize(300, 200);
        view.setAccessibleName(QStringLiteral("Záznam rozhovorů"));
        view.show();
        view.activateWindow();
        // A widget has focus only in an active window, so the focus checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.showFile(logPath());
        // The lines may still be being found in the background; waiting here fixes the row count
        // before any row is addressed.
        QTRY_VERIFY(view.lines().isComplete());
        // Back to the top, then Home puts the cursor on row 0. The tests count on both: with the
        // view at the top, child N is row N.
        view.verticalScrollBar()->setValue(0);
        view.setFocus();
        QVERIFY(view.hasFocus());
        QTest::keyClick(&view, Qt::Key_Home);
    }

    // Checks each child on the way: it must be a list item, give back its own index and name the
    // list as its parent. If one does not, the result is a single line naming it, so the caller's
    // comparison fails with a readable reason.
    static QStringList childNames(QAccessibleInterface& list) {
        QStringList names;
        for (int i = 0; i < list.childCount(); ++i) {
            QAccessibleInterface* item = list.child(i);
            if (item == nullptr || item->role() != QAccessible::ListItem ||
                list.indexOfChild(item) != i || item->parent() != &list) {
                return {QStringLiteral("child %1 is no item of the list").arg(i)};
            }
            names << item->text(QAccessible::Name);
        }
        return names;
    }

    // Both ends are included: rowNames(1, 3) gives the names of rows 1, 2 and 3.
    static QStringList rowNames(int first, int last) {
        QStringList names;
        for (int row = first; row <= last; ++row) {
            names << QStringLiteral("řádek %1").arg(row);
        }
        return names;
    }

private slots:
    // Events reach a screen reader only while the platform's bridge to it is
    // active, as it is when a screen reader runs.
    void initTestCase() {
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(bridge != nullptr);
        bridge->setActive(true);
    }

    void init() {
        heardEvents().clear();
        // While this handler is installed, updates come to hear() instead of going to the
        // platform's bridge.
        QAccessible::installUpdateHandler(&hear);
    }

    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    void theListKeepsItsNameAndShowsTheRowsOnScreen() {
        LogView view;
        showLog(view, 100000);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Záznam rozhovorů"));
        QCOMPARE(childNames(*list), rowNames(view.firstShownRow(), view.lastShownRow()));
        // Of 100000 lines fewer than 100 may be children: the list offers the rows on screen, not
        // the whole log.
        QVERIFY(list->childCount() > 1 && list->childCount() < 100);

        QAccessibleInterface* first = list->child(0);
        QVERIFY(first->state().selected && first->state().focused);
        QCOMPARE(list->focusChild(), first);
        QVERIFY(first->rect().contains(view.viewport()->mapToGlobal(view.rowRect(0).center())));
        // Screen readers ask in screen coordinates while rowRect is in those of the viewport,
        // hence the mapping.
        const QPoint onRow2 = view.viewport()->mapToGlobal(view.rowRect(2).center());
        QCOMPARE(list->childAt(onRow2.x(), onRow2.y()), list->child(2));
    }

    void theCurrentRowIsAnItemEvenWhenScrolledAway() {
        LogView view;
        showLog(view, 1000);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        view.verticalScrollBar()->setValue(500);
        // Row 0 keeps the cursor after the scroll, so it comes first as child 0, marked off
        // screen, and row 500 follows as child 1.
        const QStringList expected =
            QStringList{QStringLiteral("řádek 0")} + rowNames(500, view.lastShownRow());
        QCOMPARE(childNames(*list), expected);
        QVERIFY(list->child(0)->state().selected && list->child(0)->state().offscreen);
        QVERIFY(!list->child(1)->state().selected);
    }

    void movingTheCursorTellsTheLineNowUnderIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("down") << int(Qt::Key_Down) << QStringLiteral("řádek 1");
        // How far a page goes depends on the height of the view and the font, so the empty string
        // means that no fixed line is expected.
        QTest::newRow("page down") << int(Qt::Key_PageDown) << QString();
        QTest::newRow("end") << int(Qt::Key_End) << QStringLiteral("řádek 9999");
    }

    void movingTheCursorTellsTheLineNowUnderIt() {
        QFETCH(int, key);
        QFETCH(QString, line);
        LogView view;
        showLog(view, 10000);
        // Drops the events that showLog caused, so a focus event found below comes from the key.
        heardEvents().clear();
        QTest::keyClick(&view, Qt::Key(key));
        const QString current = QStringLiteral("řádek %1").arg(view.currentRow());
        if (!line.isEmpty()) {
            QCOMPARE(current, line);
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(list->focusChild()->text(QAccessible::Name), current);
        QVERIFY(childNames(*list).contains(current));
        const auto focus =
            std::find_if(heardEvents().begin(), heardEvents().end(),
                         [](const HeardEvent& e) { return e.type == QAccessible::Focus; });
        QVERIFY(focus != heardEvents().end());
        // The event has to speak of the line itself; a focus event on the whole list would not
        // tell which line is current.
        QCOMPARE(focus->role, QAccessible::ListItem);
        QCOMPARE(focus->name, current);
    }

    void clickingARowTellsItToo() {
        LogView view;
        showLog(view, 50);
        heardEvents().clear();
        // The click goes to the viewport, because that is the widget whose coordinates rowRect
        // uses.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.rowRect(3).center());
        QCOMPARE(view.currentRow(), 3);
        QVERIFY(std::any_of(heardEvents().begin(), heardEvents().end(), [](const HeardEvent& e) {
            return e.type == QAccessible::Focus && e.name == QStringLiteral("řádek 3");
        }));
    }
};

QTEST_MAIN(LogViewAccessibleTest)
#include "log_view_accessible_test.moc"
