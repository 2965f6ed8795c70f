// The log viewer's text box: lines as the file holds them, read-only, copying
// what is selected, and logs that are huge, odd or changing under it.
#include "tarabus/log_viewer/log_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using tarabus::LogFileLines;
using tarabus::LogView;

// Writes a log into a temporary folder, shows it in a LogView, drives the view with clicks and
// keys, and reads the outcome from its rows, its signals and the clipboard. All tests use one file
// name, so writeLog replaces what the test before it left. Short logs are ready when showFile
// returns, but the tests with large ones wait for isComplete() before they count on the last row.
// Copies end later, from the event loop, so the tests wait for copyFinished before they read the
// clipboard.
class LogViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    QString logPath() const { return m_folder.filePath(QStringLiteral("zapisy.txt")); }

    // WriteOnly empties an existing file, while Append keeps it and adds to its end. A failed
    // check in here marks the test as failed but returns from this helper alone, so the calling
    // test still runs on.
    void writeLog(const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly) {
        QFile file(logPath());
        QVERIFY(file.open(mode));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QStringList shown(const LogView& view) {
        QStringList lines;
        for (int row = 0; row < view.lines().rowCount(); ++row) {
            lines << view.lines().line(row);
        }
        return lines;
    }

    // The click goes to the viewport and not to the view itself, because rowRect is taken in the
    // viewport's coordinates.
    static void clickRow(LogView& view, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.rowRect(row).center());
    }

    // The wait counts a signal that arrives after it begins, so this relies on copyFinished coming
    // from the event loop and not from within the key press. After 20 seconds without it the
    // result is "(none)", which no test expects, so a stale clipboard cannot pass for a copy.
    static QString copied(LogView& view) {
        QSignalSpy finished(&view, &LogView::copyFinished);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return finished.wait(20000) ? QApplication::clipboard()->text() : QStringLiteral("(none)");
    }

    // Gives the clipboard text expected for a whole file: lines parted by a single \n, with none
    // after the last. "a\r\nb\r\n" becomes "a\nb\n" and then, without its final character, "a\nb".
    static QString joined(const QByteArray& cp1250Lines) {
        QString text = QString::fromLatin1(cp1250Lines); // the test's lines are ASCII
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.chop(1);
        return text;
    }

    // Lines of the log's kind, about `bytes` in all.
    static QByteArray shortLines(qsizetype bytes) {
        QByteArray text;
        // The last line may run past `bytes`. At 20 MB a line takes 24 + 6 + 3 = 33 bytes, so the
        // 64 spare ones hold it without another allocation.
        text.reserve(bytes + 64);
        for (int i = 0; text.size() < bytes; ++i) {
            text += "P: Tak to jsem nevedel, " + QByteArray::number(i) + ".\r\n";
        }
        return text;
    }

    static QByteArray manyLines(int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            // The literal is split after \xF9 because a hex escape takes in every hex digit that
            // follows, and the b, e and c of the next word are such digits.
            bytes += "P: To bylo sice hezk\xE9, ale v\xF9"
                     "bec jsem ti nerozum\xECl. " +
                     QByteArray::number(i) + "\r\n";
        }
        return bytes;
    }

private slots:
    // Both \r\n and \n end a line, but a \r alone is part of the text. A break at the very end
    // opens no further row, so "a\r\nb" and "a\r\nb\r\n" both give two rows, while an empty file
    // still gives one empty row.
    void splitsTheFileIntoItsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("blank lines")
            << QByteArray(" \r\n\r\nC: x\r\n") << QStringList{" ", "", "C: x"};
        QTest::newRow("lf only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone cr stays") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
        QTest::newRow("empty") << QByteArray() << QStringList{""};
        QTest::newRow("code page 1250")
            << QByteArray("P: Dobr\xFD den, Ji\xF8\xED.\r\n") << QStringList{"P: Dobrý den, Jiří."};
    }
    void splitsTheFileIntoItsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        writeLog(bytes);
        LogView view;
        view.showFile(logPath());
        // There is no wait here: a file this small has to be complete by the time showFile
        // returns.
        QVERIFY(view.lines().isComplete());
        QCOMPARE(shown(view), lines);
    }

    void copiesTheSelectedLinesInOrder() {
        writeLog("prvn\xED\r\ndruh\xFD\r\nt\xF8"
                 "et\xED\r\n\xE8tvrt\xFD\r\n");
        LogView view;
        view.resize(300, 200);
        view.showFile(logPath());
        // Row 2 is clicked before row 0, yet the copy has row 0 first: the order comes from the
        // file and not from the clicks. Row 1 between them stays out.
        clickRow(view, 2);
        clickRow(view, 0, Qt::ControlModifier);
        QCOMPARE(copied(view), QStringLiteral("první\ntřetí"));
        clickRow(view, 2, Qt::ControlModifier); // taken away again
        QCOMPARE(copied(view), QStringLiteral("první"));
        // A plain click drops the earlier selection and becomes the fixed end of the range that
        // Shift then stretches, here from row 0 to row 2 and with Shift+Down to row 3.
        clickRow(view, 0);
        clickRow(view, 2, Qt::ShiftModifier);
        QCOMPARE(copied(view), QStringLiteral("první\ndruhý\ntřetí"));
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(copied(view), QStringLiteral("první\ndruhý\ntřetí\nčtvrtý"));
        // Without Shift the key moves from row 3 to row 2 and selects that row alone.
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(copied(view), QStringLiteral("třetí"));
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(copied(view), QStringLiteral("první\ndruhý\ntřetí\nčtvrtý"));
    }

    // A select-all and copy of 20 MB goes on while the window answers, with its
    // progress beside the scroll bar; the clipboard gets the lines at the end.
    void aLongCopyRunsInTheBackgroundWithItsProgressShown() {
        const QByteArray bytes = shortLines(20 << 20);
        writeLog(bytes);
        LogView view;
        view.resize(400, 300);
        view.show();
        view.showFile(logPath());
        QTRY_VERIFY_WITH_TIMEOUT(view.lines().isComplete(), 20000);
        // A known text on the clipboard shows whether the copy touches it before it is finished.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QSignalSpy progress(&view.copyProgress(), &QProgressBar::valueChanged);
        QSignalSpy finished(&view, &LogView::copyFinished);
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(view.isCopying());
        QVERIFY(view.copyProgress().isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        // Home also reduces the selection to the first row, yet the whole log is expected on the
        // clipboard below: a running copy keeps the selection it was started with.
        QTest::keyClick(&view, Qt::Key_Home); // the view answers meanwhile
        QCOMPARE(view.currentRow(), 0);
        QVERIFY(finished.wait(60000));
        QVERIFY(!view.isCopying());
        QVERIFY(!view.copyProgress().isVisible());
        QVERIFY(progress.count() >= 2); // a report for every megabyte
        QCOMPARE(QApplication::clipboard()->text(), joined(bytes));
    }

    void aNewCopyReplacesOneThatRuns() {
        writeLog(shortLines(20 << 20));
        LogView view;
        view.show();
        view.showFile(logPath());
        QTRY_VERIFY_WITH_TIMEOUT(view.lines().isComplete(), 20000);
        QSignalSpy finished(&view, &LogView::copyFinished);
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Home);
        // The second copy starts while the first still runs and takes the first row alone, as Home
        // left it selected.
        QCOMPARE(copied(view), view.lines().line(0));
        // The replaced copy must end without a signal of its own, or a listener would take it for
        // the new one.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(QApplication::clipboard()->text(), view.lines().line(0));
    }

    void aViewClosedWhileCopyingLeavesTheClipboard() {
        writeLog(shortLines(20 << 20));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        {
            LogView view;
            view.showFile(logPath());
            QTRY_VERIFY_WITH_TIMEOUT(view.lines().isComplete(), 20000);
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
            QVERIFY(view.isCopying());
        }
        // The view is gone in the middle of its copy. Whatever that copy left waiting in the event
        // loop is delivered now, so a late write to the clipboard would show in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void aCopyAboveTheLimitIsRefused() {
        // The first line fills the limit by itself, so both rows together exceed it and the second
        // row alone is far below it.
        writeLog(QByteArray(static_cast<qsizetype>(tarabus::LogCopy::maxBytes), 'a') + "\r\nb");
        LogView view;
        view.showFile(logPath());
        QTRY_VERIFY_WITH_TIMEOUT(view.lines().isComplete(), 20000);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QSignalSpy refused(&view, &LogView::copyRefused);
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        // The refusal is expected within the key press itself, so nothing is waited for.
        QCOMPARE(refused.count(), 1);
        QVERIFY(!view.isCopying());
        QTest::keyClick(&view, Qt::Key_End); // the last line alone fits
        QCOMPARE(copied(view), QStringLiteral("b"));
    }

    void theTextCannotBeChanged() {
        writeLog("a\r\n");
        LogView view;
        view.showFile(logPath());
        clickRow(view, 0);
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        // F2 is the usual key for editing an item in Qt's views, so it is tried along with typing
        // and deleting.
        QTest::keyClick(&view, Qt::Key_F2);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(shown(view), QStringList{"a"});
    }

    void scrollsSidewaysToTheWidestLine() {
        writeLog("kratky\r\n" + QByteArray(300, 'x') + "\r\n");
        LogView view;
        view.resize(200, 100);
        view.showFile(logPath());
        // With the bar at its maximum, the right edge of the viewport stands at maximum plus
        // viewport width. That sum has to reach the end of the 300 letters.
        QVERIFY(view.horizontalScrollBar()->maximum() + view.viewport()->width() >=
                view.fontMetrics().horizontalAdvance(QString(300, QLatin1Char('x'))));
    }

    void aLongLogShowsAtOnceAndIsFoundToItsEndInTheBackground() {
        const QByteArray bytes = manyLines(200000);
        writeLog(bytes);
        LogView view;
        view.resize(400, 300);
        view.show();
        view.showFile(logPath());
        // The log is about 12 MB. Directly after showFile some rows are there but not all, so the
        // rest has to be found while the event loop runs.
        QVERIFY(!view.lines().isComplete());
        QVERIFY(view.lines().rowCount() > 0);
        QTRY_VERIFY(view.lines().isComplete());
        QCOMPARE(view.lines().rowCount(), 200000);
        QVERIFY(view.lines().line(199999).endsWith(QStringLiteral("nerozuměl. 199999")));
        // rowRect and rowAt have to agree even for the last row of a very long log.
        QCOMPARE(view.rowAt(view.rowRect(199999).center()), 199999); // it stands at the end
    }

    void aLineOfManyMegabytesShowsItsBeginningAndCopiesWhole() {
        writeLog("C: ahoj\r\n" + QByteArray(30 << 20, 'a') + "\r\nP: konec\r\n");
        LogView view;
        view.show();
        view.showFile(logPath());
        QTRY_VERIFY(view.lines().isComplete());
        QCOMPARE(view.lines().rowCount(), 3);
        // shownLine cuts a long line to shownCharacters and adds an ellipsis, hence the one
        // character more. line() still returns all 30 MB, and that is what a copy needs.
        const QString row = view.lines().shownLine(1);
        QCOMPARE(row.size(), qsizetype(LogFileLines::shownCharacters) + 1);
        QVERIFY(row.endsWith(QChar(0x2026)));
        QCOMPARE(view.lines().line(1).size(), qsizetype(30 << 20));
        QCOMPARE(view.lines().line(2), QStringLiteral("P: konec"));
        // Grabbing the view paints it, so the huge row goes through the drawing code too.
        QVERIFY(!view.grab().isNull());
    }

    void aLogOfNulBytesIsOneBoundedLine() {
        // A NUL byte neither ends a line nor ends the text, so the 8 MB form one row, cut for
        // display like any other long line.
        writeLog(QByteArray(8 << 20, '\0'));
        LogView view;
        view.show();
        view.showFile(logPath());
        QTRY_VERIFY(view.lines().isComplete());
        QCOMPARE(view.lines().rowCount(), 1);
        QCOMPARE(view.lines().shownLine(0).size(), qsizetype(LogFileLines::shownCharacters) + 1);
        QVERIFY(!view.grab().isNull());
    }

    void aLogChangedWhileShownNeverFaults_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("appended") << QStringLiteral("append");
        QTest::newRow("removed") << QStringLiteral("remove");
        QTest::newRow("cut short") << QStringLiteral("truncate");
    }
    void aLogChangedWhileShownNeverFaults() {
        QFETCH(QString, change);
        writeLog(manyLines(100000));
        LogView view;
        view.show();
        view.showFile(logPath());
        // The file changes before the test lets the event loop run again, so what is left of the
        // search for lines meets the changed file.
        if (change == QLatin1String("append")) {
            writeLog(manyLines(10), QIODevice::Append);
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(logPath()));
        } else {
            // 100 bytes hold the first line, 55 bytes long with its break, and a part of the
            // second.
            QVERIFY(QFile::resize(logPath(), 100));
        }
        QTRY_VERIFY(view.lines().isComplete());
        QVERIFY(view.lines().rowCount() >= 1);
        QVERIFY(view.lines().rowCount() <= 100000); // as the log was when it opened
        // All rows are still readable after the removal, which needs the view to hold the file
        // open: on Unix an open file keeps its bytes when its name goes.
        if (change == QLatin1String("remove")) {
            QCOMPARE(view.lines().rowCount(), 100000);
            QVERIFY(view.lines().line(99999).endsWith(QStringLiteral(" 99999")));
        }
        // The last row may lie in a part that was cut off, so it is gone to, copied and painted.
        // No particular text is expected, just that the view survives it.
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!view.grab().isNull());
    }
};

QTEST_MAIN(LogViewTest)
#include "log_view_test.moc"
