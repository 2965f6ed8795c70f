// Copying from the viewer window: a selection too long for the clipboard gets
// a Czech message owned by the viewer, and the viewer goes on as before.
#include "tarabus/log_viewer/log_view.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QAction>
#include <QFile>
#include <QTest>

using tarabus::LogView;
using tarabus::TwndZaznam;
using tarabus::testing::SessionFixture;

// Makes the log of a logged-in user longer than a copy may be, opens the viewer through the main
// window's action, and presses Ctrl+A and Ctrl+C in its text box. The log has to grow before the
// viewer opens, because the view keeps to the file as it was at that moment. The message lands in
// the session's recorded boxes, which return at once.
class TwndZaznamCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aSelectionAboveTheLimitGetsAMessage() {
        SessionFixture h;
        h.addUser(QStringLiteral("Eva"), "PsaniVtipuPriStartu=0\n");
        h.start();
        h.logIn();
        QFile log(h.window().conversationLogPath());
        QVERIFY(log.open(QIODevice::Append));
        const QByteArray block(1 << 20, 'a');
        // The loop ends once more than the limit has been written: with a limit of 64 blocks it
        // writes 65.
        for (std::uint64_t written = 0; written <= tarabus::LogCopy::maxBytes;
             written += block.size()) {
            QCOMPARE(log.write(block), block.size());
        }
        log.close();
        h.window().findChild<QAction*>(QStringLiteral("Zaznam"))->trigger();
        auto* viewer = h.window().findChild<TwndZaznam*>();
        auto* view = viewer->findChild<LogView*>(QStringLiteral("RichEdit1"));
        QTRY_VERIFY_WITH_TIMEOUT(view->lines().isComplete(), 20000);
        // Starting and logging in may have shown boxes already, so the increase is checked and not
        // the total.
        const auto boxesBefore = h.boxes.shown.size();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(h.boxes.shown.size(), boxesBefore + 1);
        QCOMPARE(h.boxes.shown.back().text,
                 QStringLiteral("Tolik textu najednou zkopírovat nejde: vyberte prosím nejvýš 64 "
                                "MB záznamu a zkopírujte ho po částech."));
        QCOMPARE(h.boxes.shown.back().caption, QStringLiteral("Zpráva"));
        QCOMPARE(h.boxes.shown.back().owner, static_cast<QWidget*>(viewer));
        QVERIFY(!view->isCopying());
        QVERIFY(viewer->isVisible());
    }
};

QTEST_MAIN(TwndZaznamCopyTest)
#include "twnd_zaznam_copy_test.moc"
