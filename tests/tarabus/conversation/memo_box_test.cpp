// A long conversation on the conversation surface: every line stays readable
// and reachable by scrolling, though the text box itself holds the latest
// ones, and typing after thousands of lines works as after a few.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using tarabus::MemoBox;
using tarabus::testing::MainWindowHarness;

namespace {

// The number makes each line unique, so a line that is lost, doubled or out of order shows in a
// comparison.
QString lineNumber(int i) {
    return QStringLiteral("P: Řádek číslo %1 dlouhého rozhovoru.").arg(i);
}

void fill(MemoBox& memo, int lines) {
    for (int i = 0; i < lines; ++i) {
        memo.appendLine(lineNumber(i));
    }
}

// Appending leaves an empty line open at the end, so n appended lines are expected as n + 1
// entries.
QStringList expectedLines(int lines) {
    QStringList expected;
    for (int i = 0; i < lines; ++i) {
        expected << lineNumber(i);
    }
    return expected << QString();
}

} // namespace

// Three tests use a bare MemoBox; the last one needs the whole window, because typing passes
// through its state and log.
class MemoBoxTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineOfALongConversationStays() {
        MemoBox memo;
        fill(memo, 5000);
        // Line numbers count from 0: the appended lines are 0 to 4999, and 5000 is the empty one
        // after them.
        QCOMPARE(memo.lastLineNumber(), 5000);
        QCOMPARE(memo.conversationText().split(QLatin1Char('\n')), expectedLines(5000));
        // With fewer than 1000 of the 5001 lines held in the document, 0 to 4000 must come from
        // the archive and 4999 from the document, so both sources are read.
        for (const int number : {0, 1, 2999, 4000, 4999}) {
            QCOMPARE(memo.lineText(number), lineNumber(number));
        }
        QCOMPARE(memo.lineText(5000), QString());
        QVERIFY(memo.document()->blockCount() < 1000); // the rest is archived
    }

    void scrollingToTheTopBringsEarlierLinesBackUnannounced() {
        MemoBox memo;
        // The box needs a size and must be shown for its scroll bar to have a range to move in.
        memo.resize(473, 273);
        memo.show();
        fill(memo, 5000);
        // Attached only after the filling, so it counts just what the scrolling causes.
        QSignalSpy changes(&memo, &QPlainTextEdit::textChanged);
        const int held = memo.document()->blockCount();
        memo.verticalScrollBar()->setValue(0);
        QCOMPARE(changes.count(), 0);
        QVERIFY(memo.document()->blockCount() > held);
        QVERIFY(memo.verticalScrollBar()->value() > 0); // the lines shown stay in place
        // characterCount() includes the closing paragraph separator, so the last caret position is
        // one less.
        QCOMPARE(memo.textCursor().position(), memo.document()->characterCount() - 1);
        QCOMPARE(memo.conversationText().split(QLatin1Char('\n')), expectedLines(5000));
        // Each arrival at the top brings back a further portion and moves the bar off 0 again, so
        // setting 0 once more is a real change that loads the next one.
        while (memo.document()->firstBlock().text() != lineNumber(0)) {
            memo.verticalScrollBar()->setValue(0);
        }
        QCOMPARE(memo.lineText(0), lineNumber(0));
    }

    void clearingEmptiesTheArchiveToo() {
        MemoBox memo;
        fill(memo, 3000);
        memo.clearConversation();
        QCOMPARE(memo.lastLineNumber(), 0);
        QCOMPARE(memo.conversationText(), QString());
    }

    void typingAfterAThousandsOfLinesIsCountedAndLogged() {
        MainWindowHarness h;
        h.create();
        h.startSession();
        // The filling goes around the normal reply path, so the test sets Replying itself and
        // afterwards moves InputLine to the last line by hand.
        h.window().state().Replying = true;
        fill(h.memo(), 4500);
        h.window().state().Replying = false;
        h.window().state().InputLine = h.memo().lastLineNumber();
        h.type(QStringLiteral("ahoj\bj"));
        QCOMPARE(h.memo().lineText(4500), QStringLiteral("ahoj"));
        h.pressEnter();
        QCOMPARE(h.logLines().at(h.logLines().size() - 2), QStringLiteral("C: ahoj"));
        const QStringList lines = h.memoLines();
        // 4500 filled lines, the sentence, the reply and the empty input line, which has the
        // number 4502.
        QCOMPARE(lines.size(), 4503);
        QCOMPARE(lines.at(4500), QStringLiteral("ahoj"));
        QCOMPARE(h.window().state().InputLine, 4502);
    }
};

QTEST_MAIN(MemoBoxTest)
#include "memo_box_test.moc"
