// The log viewer's text box: lines as the file holds them, read-only, and
// copying what is selected.
#include "tarabus/log_viewer/log_view.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using tarabus::LogView;

class LogViewTest : public QObject {
    Q_OBJECT

    static QStringList shown(const LogView& view) {
        QStringList lines;
        for (int row = 0; row < view.lines().rowCount(); ++row) {
            lines << view.lines().line(row);
        }
        return lines;
    }

private slots:
    void splitsTheTextIntoItsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("blank lines")
            << QStringLiteral(" \r\n\r\nC: x\r\n") << QStringList{" ", "", "C: x"};
        QTest::newRow("lf only") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone cr stays") << QStringLiteral("a\rb\r\n") << QStringList{"a\rb"};
        QTest::newRow("empty") << QString() << QStringList{""};
    }
    void splitsTheTextIntoItsLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        LogView view;
        view.setText(text);
        QCOMPARE(shown(view), lines);
    }

    void copiesTheSelectedLinesInOrder() {
        LogView view;
        view.setText(QStringLiteral("první\r\ndruhý\r\ntřetí\r\n"));
        view.selectionModel()->select(view.model()->index(2, 0), QItemSelectionModel::Select);
        view.selectionModel()->select(view.model()->index(0, 0), QItemSelectionModel::Select);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("první\ntřetí"));
    }

    void theTextCannotBeChanged() {
        LogView view;
        view.setText(QStringLiteral("a\r\n"));
        view.setCurrentIndex(view.model()->index(0, 0));
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        QTest::keyClick(&view, Qt::Key_F2);
        QCOMPARE(shown(view), QStringList{"a"});
    }

    void everyRowIsAsWideAsTheWidestLine() {
        LogView view;
        view.setText(QStringLiteral("kratky\r\n") + QString(300, QLatin1Char('x')) +
                     QStringLiteral("\r\n"));
        const QSize first = view.model()->index(0, 0).data(Qt::SizeHintRole).toSize();
        QVERIFY(first.width() >=
                view.fontMetrics().horizontalAdvance(QString(300, QLatin1Char('x'))));
    }
};

QTEST_MAIN(LogViewTest)
#include "log_view_test.moc"
