// The about box's two display components: the link label and the animated
// caption with its frames computed from plain numbers.
#include "tarabus/look/as_link.h"
#include "tarabus/look/text_animation.h"
#include "tarabus/look/text_animator.h"
#include "tests/tarabus/fakes/recording_shell.h"

#include <QAccessible>
#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

using tarabus::TASLink;
using tarabus::TTextAnimator;
using tarabus::testing::RecordingShell;
namespace animation = tarabus::text_animation;

// A recording shell stands in for the desktop, so a click or key on a link can be checked by the
// addresses it asked to open. The animation is tested in two layers: its pure functions turn a
// step number and the settings into letter sizes and a colour, and the caption widget advances
// through such frames on a timer. The first layer is checked against frames worked out by hand for
// small settings, the second only by what changes from tick to tick. Frame is registered as a
// metatype here so that data rows can carry it.
Q_DECLARE_METATYPE(animation::Frame)

namespace {

// Three letters growing from 10 to 13 points in three steps, one step apart;
// the colour takes four steps from black to (100, 200, 40).
const animation::Settings kSmall{3, 10, 13, 3, 1, {0, 0, 0}, {100, 200, 40}, 4};

// Sends the event straight to the widget, so the test does not depend on where the real pointer
// is. sendEvent handles it before returning, which is why an event on the stack will do.
void hover(QWidget& widget) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &enter);
}

void unhover(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

} // namespace

class DisplayComponentsTest : public QObject {
    Q_OBJECT

private slots:
    void aLinkClickOpensItsSchemeAndText_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("text");
        QTest::newRow("mailbox") << "mailto:"
                                 << "tym@tarabus.example";
        QTest::newRow("web site") << "http://"
                                  << "www.tarabus.example";
    }
    void aLinkClickOpensItsSchemeAndText() {
        QFETCH(QString, scheme);
        QFETCH(QString, text);
        RecordingShell shell;
        TASLink link(text, scheme, shell);
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton);
        // The address is the scheme and the visible text put together, opened exactly once.
        QCOMPARE(shell.openedUrls, QStringList{scheme + text});
        // The link must hand over an address, not start a program itself.
        QVERIFY(shell.starts.empty());
    }

    // Pressing on the link and letting go elsewhere, or with the other
    // button, is no click.
    void onlyALeftClickOnTheLinkOpensIt() {
        RecordingShell shell;
        TASLink link(QStringLiteral("tym@tarabus.example"), QStringLiteral("mailto:"), shell);
        link.show();
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(2, 2));
        // The position is relative to the link, 20 pixels past its right edge, so the release
        // still reaches the link but lies outside it.
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(link.width() + 20, 2));
        // A complete click, press and release on the link, but with the wrong button.
        QTest::mouseClick(&link, Qt::RightButton);
        QVERIFY(shell.openedUrls.isEmpty());
    }

    // A desktop without a mail program opens nothing for a mailbox; the
    // address goes to the clipboard with a tip, as does any link that could
    // not be opened. A web link that opens says nothing.
    void aMailboxOrALinkThatCannotBeOpenedGoesToTheClipboard_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("tip");
        QTest::newRow("mailbox") << "mailto:" << true << "Adresa %1 je zkopírovaná do schránky";
        QTest::newRow("mailbox not opened")
            << "mailto:" << false << "Odkaz se nepodařilo otevřít. Adresa %1";
        QTest::newRow("web site not opened")
            << "http://" << false << "Odkaz se nepodařilo otevřít. Adresa %1";
        // An empty tip marks the row where nothing may be copied or shown.
        QTest::newRow("web site") << "http://" << true << QString();
    }
    void aMailboxOrALinkThatCannotBeOpenedGoesToTheClipboard() {
        QFETCH(QString, scheme);
        QFETCH(bool, opens);
        QFETCH(QString, tip);
        // A known content, so that an untouched clipboard can be told from one the link has
        // written to.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The tip is shared by the whole program, and one from the row before could still be
        // showing.
        QToolTip::hideText();
        RecordingShell shell;
        shell.succeeds = opens;
        TASLink link(QStringLiteral("tym@tarabus.example"), scheme, shell);
        link.show();
        // The tip needs a link that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QTest::mouseClick(&link, Qt::LeftButton);
        // Opening is tried once in each row, also for a mailbox, whose address is copied even when
        // opening succeeds.
        QCOMPARE(shell.openedUrls.size(), 1);
        if (tip.isEmpty()) {
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            QVERIFY(!QToolTip::isVisible());
            return;
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), link.text());
        QTRY_VERIFY(QToolTip::isVisible());
        // Only the beginning is compared, with the address put in for %1, since the tip may go on
        // after it.
        QVERIFY2(QToolTip::text().startsWith(tip.arg(link.text())), qPrintable(QToolTip::text()));
    }

    void aLinkIsBoldBlackWithAHandAndBlueUnderTheMouse() {
        RecordingShell shell;
        TASLink link(QStringLiteral("autor@tarabus.example"), QStringLiteral("mailto:"), shell);
        QVERIFY(link.font().bold());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(Qt::black));
        hover(link);
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
        unhover(link);
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(Qt::black));
        // The link is in no layout and was not shown, so it must have taken a width that fits its
        // bold text by itself.
        QVERIFY(link.width() >= link.sizeHint().width());
    }

    // Tab brings the focus to a link and Enter or Space opens it; other keys
    // do not.
    void aFocusedLinkOpensWithEnterOrSpace_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("opened");
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }
    void aFocusedLinkOpensWithEnterOrSpace() {
        QFETCH(int, key);
        QFETCH(int, opened);
        RecordingShell shell;
        TASLink link(QStringLiteral("tym@tarabus.example"), QStringLiteral("mailto:"), shell);
        // Tests the Tab bit alone, so a policy that also accepts focus by click passes. The key
        // below is sent directly to the link and would not reveal a link that Tab skips.
        QVERIFY(link.focusPolicy() & Qt::TabFocus);
        QTest::keyClick(&link, Qt::Key(key));
        QCOMPARE(shell.openedUrls.size(), opened);
    }

    // A screen reader meets the link as a link and the animated caption as
    // text, each named by what it shows.
    void aScreenReaderReadsTheLinkAndTheCaption() {
        RecordingShell shell;
        TASLink link(QStringLiteral("tym@tarabus.example"), QStringLiteral("mailto:"), shell);
        // Qt keeps the interface and frees it with the widget, so the test does not delete it.
        QAccessibleInterface* linkInterface = QAccessible::queryAccessibleInterface(&link);
        QCOMPARE(linkInterface->role(), QAccessible::Link);
        QCOMPARE(linkInterface->text(QAccessible::Name), QStringLiteral("tym@tarabus.example"));
        TTextAnimator caption(QStringLiteral("Tarabus 2.15"), QFont(), Qt::black, Qt::red);
        QAccessibleInterface* captionInterface = QAccessible::queryAccessibleInterface(&caption);
        QCOMPARE(captionInterface->role(), QAccessible::StaticText);
        QCOMPARE(captionInterface->text(QAccessible::Name), QStringLiteral("Tarabus 2.15"));
    }

    // A size rises for three steps and falls for three, a cycle of 6, and each letter runs one
    // step behind the one before it. At step 4 the first letter is one step past its peak at 12,
    // the second is at 13, and the third is at 12 on its way up. The colour takes four steps each
    // way, a cycle of 8.
    void framesOfTheAnimation_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<animation::Frame>("frame");
        QTest::newRow("start: a wave through the letters, start colour")
            << 0 << animation::Frame{{10, 11, 12}, {0, 0, 0}};
        // Three of the four colour steps are done: 3/4 of (100, 200, 40) is (75, 150, 30).
        QTest::newRow("first letter at its largest")
            << 3 << animation::Frame{{13, 12, 11}, {75, 150, 30}};
        QTest::newRow("second letter at its largest, stop colour")
            << 4 << animation::Frame{{12, 13, 12}, {100, 200, 40}};
        // The colour turned at step 4 and is two steps back, half way at (50, 100, 20), while the
        // sizes have finished their cycle of 6 and equal those of step 0.
        QTest::newRow("first letter back at its smallest, colour on its way back")
            << 6 << animation::Frame{{10, 11, 12}, {50, 100, 20}};
        QTest::newRow("colour back at the start") << 8 << animation::Frame{{12, 11, 10}, {0, 0, 0}};
    }
    void framesOfTheAnimation() {
        QFETCH(int, step);
        QFETCH(animation::Frame, frame);
        QCOMPARE(animation::frameAt(step, kSmall), frame);
    }

    void theStepCountWrapsWhereSizesAndColourStartAgain_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        QTest::newRow("first") << 0 << 1;
        // The count must run on at the end of one cycle, since the colour is still on its way.
        // Going back to 0 here would make it jump.
        QTest::newRow("past a size cycle") << 5 << 6;
        QTest::newRow("past a colour cycle") << 7 << 8;
        // Sizes repeat after 6 steps and the colour after 8, so both start again together only
        // after 24, their least common multiple. Step 23 is therefore the last.
        QTest::newRow("last of both cycles") << 23 << 0;
    }
    void theStepCountWrapsWhereSizesAndColourStartAgain() {
        QFETCH(int, step);
        QFETCH(int, next);
        QCOMPARE(animation::nextStep(step, kSmall), next);
    }

    // Over a whole cycle, the wrap included, no letter jumps by more than a
    // point and no colour by more than a quarter of its way.
    void theAnimationNeverJumps() {
        int step = 0;
        // Step 0 is both the start and the end, so the condition is checked only after the first
        // move. The last round compares step 23 with step 0, which covers the wrap.
        do {
            const animation::Frame now = animation::frameAt(step, kSmall);
            const int nextStep = animation::nextStep(step, kSmall);
            const animation::Frame next = animation::frameAt(nextStep, kSmall);
            for (std::size_t letter = 0; letter < now.letterSizes.size(); ++letter) {
                QVERIFY2(std::abs(now.letterSizes[letter] - next.letterSizes[letter]) <= 1,
                         qPrintable(QString::number(step)));
            }
            // Green has the longest way, 200 in four steps, so 50 is the most it may change. Red
            // and blue move by 25 and 10 and are not checked.
            QVERIFY(std::abs(now.color.green - next.color.green) <= 50);
            step = nextStep;
        } while (step != 0);
    }

    void theCaptionAnimatesOnlyWhileShown() {
        TTextAnimator caption(QStringLiteral("Tarabus 2.15"), QFont(), QColor(0, 0, 128),
                              QColor(255, 0, 0));
        auto* timer = caption.findChild<QTimer*>(QStringLiteral("tmrAnimace"));
        // A caption not yet shown must leave its timer stopped; showing starts it and hiding stops
        // it again.
        QVERIFY(timer && !timer->isActive());
        caption.show();
        QVERIFY(timer->isActive());
        caption.hide();
        QVERIFY(!timer->isActive());
    }

    void eachTickMovesTheCaptionFromItsStartColour() {
        TTextAnimator caption(QStringLiteral("Tarabus 2.15"), QFont(), QColor(0, 0, 128),
                              QColor(255, 0, 0));
        QCOMPARE(caption.currentColor(), QColor(0, 0, 128));
        // One size for each character of "Tarabus 2.15", the space included.
        QCOMPARE(caption.letterSizes().size(), std::size_t{12});
        // Kept as a copy, because the tick below changes the sizes.
        const std::vector<int> firstSizes = caption.letterSizes();
        // Called directly in place of a timer tick, so the test need not be shown or wait.
        caption.tmrAnimaceTimer();
        QVERIFY(caption.letterSizes() != firstSizes);
        // On the way from (0, 0, 128) to (255, 0, 0), a single tick must already raise red and
        // lower blue.
        QVERIFY(caption.currentColor().red() > 0);
        QVERIFY(caption.currentColor().blue() < 128);
    }

    // The caption's place holds every letter at the largest size it reaches.
    void theCaptionHoldsItsLettersAtTheirLargest() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        TTextAnimator caption(QStringLiteral("Tarabus 2.15"), font, Qt::black, Qt::red);
        int largest = 0;
        // The largest size is found by watching many frames, so the test does not repeat the
        // caption's own settings.
        for (int tick = 0; tick < 500; ++tick) {
            caption.tmrAnimaceTimer();
            largest = std::max(largest, std::ranges::max(caption.letterSizes()));
        }
        // The same bold font is measured at that size, since the width depends on family and
        // weight.
        font.setPointSize(largest);
        const QFontMetrics metrics(font);
        // Measures the whole text as if all letters were at their largest at once, which is at
        // least as wide as any single frame of the wave.
        QVERIFY(caption.width() >= metrics.horizontalAdvance(caption.caption()));
        QVERIFY(caption.height() >= metrics.height());
    }
};

QTEST_MAIN(DisplayComponentsTest)
#include "display_components_test.moc"
