// What a keyboard user and a screen reader get of the main window: Czech
// names and tooltips for its controls, and the player row reached with Tab,
// Ctrl+Tab and Alt+E, with a ring on the button in focus, without disturbing
// the sentence being typed.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

using tarabus::testing::MainWindowHarness;

// Runs QtTest cases against a real main window whose dialogs and sounds are recording fakes. A
// fresh harness with a started session is built before each test function and each data row and
// dropped afterwards, so no focus or typed text carries over. Controls are found by object name,
// and keys go to whichever widget has the focus, so a walk with the keys depends on every earlier
// press. The results are read from the accessible interface, the grabbed picture of a button, the
// memo and the log.
class KeyboardAndNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    // The names are the object names set in the window; findChild gives null for a name it does
    // not find.
    QWidget* control(const char* name) {
        return h->window().findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Qt keeps the interface in its own cache, so it is not deleted here. A widget without one
    // gives an empty text, which fails the comparison instead of crashing the test.
    static QString accessibleText(QWidget* widget, QAccessible::Text kind) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(kind) : QString();
    }
    // The target is looked up anew at each press, so a press starts from where the one before it
    // left the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Empty when nothing has the focus, so a failed comparison prints names instead of pointers.
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        h->startSession();
        // QApplication::focusWidget() is null until a window of the program is active, and press()
        // needs it.
        QVERIFY(QTest::qWaitForWindowActive(&h->window()));
    }
    void cleanup() { h.reset(); }

    void controlsHaveCzechNames_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        QTest::newRow("conversation") << "memoBox" << QStringLiteral("Rozhovor");
        QTest::newRow("play") << "btnPlay" << QStringLiteral("Přehrát hudbu");
        QTest::newRow("stop") << "btnStop" << QStringLiteral("Zastavit hudbu");
        QTest::newRow("open") << "btnOtevrit" << QStringLiteral("Otevřít");
    }
    void controlsHaveCzechNames() {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        // The buffer of qPrintable lives until the end of the full expression, which is long
        // enough for the lookup.
        QCOMPARE(accessibleText(control(qPrintable(widget)), QAccessible::Name), name);
    }

    void thePlayerRowHasCzechTooltips_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("tip");
        QTest::newRow("play") << "btnPlay"
                              << QStringLiteral(
                                     "Přehraje hudební soubor vybraný tlačítkem Otevřít");
        QTest::newRow("stop") << "btnStop" << QStringLiteral("Zastaví přehrávanou hudbu");
        QTest::newRow("open") << "btnOtevrit"
                              << QStringLiteral("Vybere hudební soubor MP3 k přehrání (Alt+E)");
    }
    void thePlayerRowHasCzechTooltips() {
        QFETCH(QString, widget);
        QFETCH(QString, tip);
        QCOMPARE(control(qPrintable(widget))->toolTip(), tip);
    }

    // The button that Tab reaches wears a ring of the selection's colour
    // around its whole inside; the others and the button without the focus
    // do not.
    void theButtonInFocusShowsARing() {
        // Counts the pixels that match the highlight colour exactly; a blended pixel does not
        // count.
        const auto ringPixels = [](QWidget* button) {
            const QImage shown = button->grab().toImage();
            const QRgb ring = button->palette().color(QPalette::Highlight).rgb();
            int count = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    count += shown.pixel(x, y) == ring ? 1 : 0;
                }
            }
            return count;
        };
        for (const char* name : {"btnPlay", "btnStop", "btnOtevrit"}) {
            QWidget* button = control(name);
            // Counted before the focus arrives, so that pixels of this colour in the button's own
            // picture are not taken for the ring.
            const int before = ringPixels(button);
            press(Qt::Key_Tab, Qt::NoModifier);
            QCOMPARE(focused(), QString::fromLatin1(name));
            // A line one pixel wide, drawn one pixel inside the edge, has 2 * (w + h) - 12 pixels.
            // For a button of 40 by 20 that is 108, and the limit here is 104, so the four corners
            // may be missing.
            const int around = 2 * (button->width() + button->height()) - 16;
            QVERIFY2(ringPixels(button) - before >= around, name);
        }
        // One more Tab leaves the last button, which must then show no pixel of the colour at all.
        press(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(ringPixels(control("btnOtevrit")), 0);
    }

    // Only the names of the keys are checked, so the wording around them can change freely.
    void theConversationTellsItsKeys() {
        const QString description = accessibleText(control("memoBox"), QAccessible::Description);
        for (const char* key : {"Enter", "Backspace", "Escape", "Ctrl+Tab"}) {
            QVERIFY2(description.contains(QString::fromLatin1(key)), key);
        }
        QVERIFY(!accessibleText(control("btnOtevrit"), QAccessible::Description).isEmpty());
    }

    // Out of the conversation with the key of the row, on round the player
    // with Tab (or Shift+Tab) and back, half-way through a sentence that is
    // then finished as if nothing had happened.
    void tabGoesRoundThePlayerRowAndBack_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("order");
        // The conversation ends both lists because the walk starts there and has to come back to
        // it; backward is therefore not simply forward reversed.
        const QStringList forward{"btnPlay", "btnStop", "btnOtevrit", "memoBox"};
        const QStringList backward{"btnOtevrit", "btnStop", "btnPlay", "memoBox"};
        QTest::newRow("Tab") << Qt::KeyboardModifiers(Qt::NoModifier) << forward;
        QTest::newRow("Ctrl+Tab") << Qt::KeyboardModifiers(Qt::ControlModifier) << forward;
        QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier) << backward;
        QTest::newRow("Ctrl+Shift+Tab")
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << backward;
    }
    void tabGoesRoundThePlayerRowAndBack() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, order);
        h->type(QStringLiteral("ah"));
        const bool back = modifiers & Qt::ShiftModifier;
        // Qt reports Tab with Shift held as Key_Backtab, so the simulated press has to use that
        // key too.
        const Qt::Key key = back ? Qt::Key_Backtab : Qt::Key_Tab;
        // Only this first press carries the row's modifiers. For Ctrl+Shift+Tab it reaches
        // btnOtevrit, and then Shift+Tab alone goes on to btnStop, btnPlay and memoBox.
        press(key, modifiers);
        QCOMPARE(focused(), order.first());
        for (const QString& next : order.mid(1)) {
            press(key, back ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(focused(), next);
        }
        // The two halves join to "ahoj" only if the walk left no character behind and kept the
        // caret at the end.
        h->type(QStringLiteral("oj"));
        h->pressEnter();
        QCOMPARE(h->logLines().filter(QStringLiteral("C: ")), QStringList{"C: ahoj"});
        QCOMPARE(h->memoLines().first(), QStringLiteral("ahoj"));
    }

    void altEOpensTheMusicFileDialogFromTheConversation() {
        press(Qt::Key_E, Qt::AltModifier);
        // Polled, since the request may be recorded only after the key press has returned.
        QTRY_COMPARE(h->fileDialogs.requests.size(), std::size_t{1});
        QVERIFY(h->memoLines().join(QString()).isEmpty());
    }

    // The mouse leaves the focus where the user types.
    void clickingAPlayerButtonKeepsTheFocusInTheConversation() {
        for (const char* name : {"btnPlay", "btnStop"}) {
            QTest::mouseClick(control(name), Qt::LeftButton);
            // Checked after each click, so a focus taken by the first button cannot be hidden by
            // the second.
            QCOMPARE(focused(), QStringLiteral("memoBox"));
        }
    }
};

QTEST_MAIN(KeyboardAndNamesTest)
#include "keyboard_and_names_test.moc"
