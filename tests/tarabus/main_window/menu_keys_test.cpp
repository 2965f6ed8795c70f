// The menus walk and close with the keys as in any desktop program, while
// the hidden menu's shortcuts keep Enter, Escape and the arrows for the
// conversation whenever no menu is open; that menu is not shown to a screen
// reader.
#include "tarabus/conversation/memo_box.h"
#include "tarabus/look/program_style.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using tarabus::testing::MainWindowHarness;

using Keys = QList<QKeyCombination>;

namespace {

constexpr QKeyCombination kAltR(Qt::AltModifier, Qt::Key_R);
constexpr QKeyCombination kAltN(Qt::AltModifier, Qt::Key_N);
constexpr QKeyCombination kRight(Qt::Key_Right);
constexpr QKeyCombination kLeft(Qt::Key_Left);
constexpr QKeyCombination kDown(Qt::Key_Down);
constexpr QKeyCombination kEscape(Qt::Key_Escape);
constexpr QKeyCombination kReturn(Qt::Key_Return);

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    QMenuBar* bar() { return h->window().menuBar(); }
    // Where the keyboard's keys go: to an open menu, else to the focus.
    static void press(QKeyCombination key) {
        QWidget* target = QApplication::activePopupWidget() != nullptr
                              ? QApplication::activePopupWidget()
                              : QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    static QString openMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr ? menu->objectName() : QString();
    }
    // The menu whose title the keys stand on in the menu bar.
    QString walkedTitle() {
        QAction* active = bar()->activeAction();
        return bar()->hasFocus() && active != nullptr ? active->menu()->objectName() : QString();
    }

private slots:
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        h->startSession();
        QVERIFY(QTest::qWaitForWindowActive(&h->window()));
    }
    void cleanup() { h.reset(); }

    void theMenusWalkWithTheArrows_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("open");
        QTest::newRow("Right") << Keys{kAltR, kRight} << "Pluginy" << true;
        QTest::newRow("Right, Left") << Keys{kAltR, kRight, kLeft} << "Rozhovor" << true;
        QTest::newRow("Left from the first") << Keys{kAltR, kLeft} << "Napoveda" << true;
        QTest::newRow("Escape keeps the title") << Keys{kAltR, kEscape} << "Rozhovor" << false;
        QTest::newRow("Escape, Right") << Keys{kAltR, kEscape, kRight} << "Pluginy" << false;
        QTest::newRow("Escape, Right, Down")
            << Keys{kAltR, kEscape, kRight, kDown} << "Pluginy" << true;
        QTest::newRow("Escape, Return") << Keys{kAltN, kEscape, kReturn} << "Nastaveni" << true;
        QTest::newRow("Escape twice") << Keys{kAltR, kEscape, kEscape} << "" << false;
    }
    void theMenusWalkWithTheArrows() {
        QFETCH(Keys, keys);
        QFETCH(QString, title);
        QFETCH(bool, open);
        h->type(QStringLiteral("ah"));
        for (const QKeyCombination key : keys) {
            press(key);
        }
        QCOMPARE(walkedTitle(), title);
        QCOMPARE(openMenu(), open ? title : QString());
        QVERIFY(h->window().isVisible());
        if (QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        if (title.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), &h->memo());
        }
        // Nothing of it reached the sentence being typed.
        QCOMPARE(h->memoLines(), QStringList{QStringLiteral("ah")});
        QVERIFY(h->logLines().filter(QStringLiteral("C: ")).isEmpty());
    }

    // Enter in an open menu chooses its item, and sends no sentence.
    void enterChoosesTheMenuItem() {
        h->type(QStringLiteral("ahoj"));
        press(kAltN);
        QCOMPARE(openMenu(), QStringLiteral("Nastaveni"));
        press(kReturn);
        QTRY_VERIFY(h->window().findChild<QDialog*>(QStringLiteral("wndNastaveni")) != nullptr);
        QVERIFY(h->logLines().filter(QStringLiteral("C: ")).isEmpty());
    }

    // Once the menus are left, the conversation has its keys again.
    void afterTheMenusTheConversationKeysWork() {
        for (const QKeyCombination key : {kAltR, kRight, kEscape, kEscape}) {
            press(key);
        }
        QCOMPARE(QApplication::focusWidget(), &h->memo());
        h->type(QStringLiteral("ahoj"));
        press(kLeft);
        h->type(QStringLiteral("!"));
        press(kReturn);
        QCOMPARE(h->logLines().filter(QStringLiteral("C: ")), QStringList{"C: ahoj!"});
        press(kEscape);
        QVERIFY(!h->window().isVisible());
    }

    // Where the keys stand in the menu bar shows, also with no menu open.
    void theWalkedTitleIsHighlighted() {
        tarabus::ProgramStyle style(QStringLiteral("Fusion"));
        bar()->setStyle(&style);
        const QImage resting = bar()->grab().toImage();
        press(kAltR);
        const QImage opened = bar()->grab().toImage();
        press(kEscape);
        QCOMPARE(walkedTitle(), QStringLiteral("Rozhovor"));
        QCOMPARE(bar()->grab().toImage(), opened);
        QVERIFY(opened != resting);
        press(kEscape);
        bar()->setStyle(nullptr);
    }

    void theHiddenMenuIsNotShownToAScreenReader() {
        QAccessibleInterface* menuBar = QAccessible::queryAccessibleInterface(bar());
        QVERIFY(menuBar != nullptr);
        QStringList titles;
        for (int child = 0; child < menuBar->childCount(); ++child) {
            titles << menuBar->child(child)->text(QAccessible::Name);
        }
        QCOMPARE(titles, (QStringList{"Rozhovor", "Pluginy", "Nastavení", "Nápověda"}));
    }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
