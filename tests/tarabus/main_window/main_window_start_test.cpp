// The main window as it starts: its controls and menus, the start checks and
// the state it hands to the login.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using tarabus::testing::MainWindowHarness;

class MainWindowStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

private slots:
    // The window is not created here, so a test can change the installation before the start-up
    // runs.
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void startsDisabledWithoutShortcutsAndOpensTheLogin() {
        auto& window = h->create();
        QCOMPARE(h->loginDialogsOpened, 1);
        QVERIFY(!window.isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarabus"));
        for (const char* name : {"Vlozeni1", "Zpatky1", "Konec1", "CtrlHome1", "CtrlEnd1"}) {
            auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
            // Checked first, so that a renamed action is reported by name before its shortcuts are
            // read.
            QVERIFY2(action, name);
            QVERIFY2(action->shortcuts().isEmpty(), name);
        }
        QVERIFY(h->boxes.shown.empty());
        // The exact value is left open: 0, 1 and 2 all pass.
        QVERIFY(window.state().LastAnswer >= 0 && window.state().LastAnswer <= 2);
    }

    void shortcutsComeBackWithTheirExactKeys() {
        auto& window = h->create();
        // Called directly, without a login. The window starts with these shortcuts empty, so the
        // keys compared below come from this call.
        window.PridejZkratky();
        const auto keyOf = [&](const char* name) {
            return window.findChild<QAction*>(QString::fromLatin1(name))->shortcut();
        };
        QCOMPARE(keyOf("Vlozeni1"), QKeySequence(Qt::Key_Return));
        QCOMPARE(keyOf("Zpatky1"), QKeySequence(Qt::Key_Backspace));
        QCOMPARE(keyOf("Konec1"), QKeySequence(Qt::Key_Escape));
        QCOMPARE(keyOf("CtrlHome1"), QKeySequence(Qt::CTRL | Qt::Key_Home));
        QCOMPARE(keyOf("PageDown1"), QKeySequence(Qt::Key_PageDown));
        auto* edit = window.findChild<QMenu*>(QStringLiteral("Edit1"));
        // The menu is hidden through its menu action, which takes it out of the menu bar while its
        // actions stay in place to carry the shortcuts.
        QVERIFY(edit && !edit->menuAction()->isVisible());
        // actions() counts separators as well, so adding or removing one changes this number too.
        QCOMPARE(edit->actions().size(), 13);
    }

    // Places are relative to the control's parent widget. The text column is the caption as the
    // user reads it, without the access key's marker.
    void controlsSitWhereTheyAlwaysHave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("date caption")
            << "lblPredDatumem" << QPoint(32, 8) << QStringLiteral("Dnes je: ");
        QTest::newRow("name-day caption")
            << "lblPredSvatkem" << QPoint(224, 8) << QStringLiteral("Svátek:");
        QTest::newRow("player caption")
            << "lblPrehravac" << QPoint(64, 304) << QStringLiteral("Hudební přehrávač");
        QTest::newRow("open button")
            << "btnOtevrit" << QPoint(112, 320) << QStringLiteral("Otevřít");
        // The time comes from the harness's clock, which its constructor sets to 11:42:05, so the
        // row does not depend on when the test runs.
        QTest::newRow("clock") << "lblHodiny" << QPoint(448, 8) << QStringLiteral("11:42:05");
    }
    void controlsSitWhereTheyAlwaysHave() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        auto& window = h->create();
        auto* widget = window.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), place);
        // Labels and buttons have no common text() in QWidget, hence the two branches. Every row
        // must name a QLabel or a QPushButton, as the second cast is not checked.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
        } else {
            // The caption as shown, without the marker of its access key.
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text().remove(QLatin1Char('&')), text);
        }
    }

    void theWindowHasAFixedClientArea() {
        auto& window = h->create();
        // The central widget is measured, not the window, so the height of the menu bar, which
        // depends on the style, stays out of the numbers.
        QCOMPARE(window.centralWidget()->size(), QSize(536, 351));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window; the
        // missing maximize button goes with it.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        auto* memo = window.findChild<QWidget*>(QStringLiteral("memoBox"));
        QCOMPARE(memo->geometry(), QRect(32, 24, 473, 273));
        // isHidden() tells whether the label itself is hidden, whereas isVisible() would also
        // depend on its parents being shown.
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblCesta"))->isHidden());
    }

    void menusCarryTheirCaptionsAndKeys() {
        auto& window = h->create();
        const auto item = [&](const char* name) {
            return window.findChild<QAction*>(QString::fromLatin1(name));
        };
        // Here the "&" stays in the expected text, since the access key is part of what is being
        // checked.
        QCOMPARE(item("Zaznam")->text(), QStringLiteral("&Záznam rozhovorů..."));
        QCOMPARE(item("Prihlaseni")->text(), QStringLiteral("&Přihlásit se jako jiný uživatel"));
        QCOMPARE(item("Konec")->text(), QStringLiteral("&Konec"));
        QCOMPARE(item("Prehled")->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(item("Obsah")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(item("Oprogramu")->text(), QStringLiteral("O &programu..."));
    }

    void aMissingDecoderLibraryEndsTheProgramWithoutASession() {
        // Must come before create(), because the check for the library runs during the window's
        // start-up.
        h->installation.remove(QStringLiteral("mpegdll.dll"));
        auto& window = h->create();
        // QCOMPARE leaves the test function on a mismatch, so shown[0] below is read only when
        // there is a box.
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chybí knihovna"));
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("V adresáři s programem Tarabus chybí knihovna mpegdll.dll "
                                "potřebná pro přehrávání souborů !!!"));
        QCOMPARE(h->boxes.shown[0].icon, tarabus::platform::MessageIcon::Error);
        // create() still returns a window after the failed check. Its ending state and the absence
        // of a login dialog show that no session began.
        QVERIFY(window.isEnding());
        QCOMPARE(h->loginDialogsOpened, 0);
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "main_window_start_test.moc"
