// The list of the login dialog selects with the keys and the mouse as lists
// of desktop programs do, also a list of one, so that Enter then logs in; an
// entry that is only current does not look chosen.
#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using tarabus::TwndPrihlaseni;
using tarabus::testing::MainWindowHarness;

using Keys = QList<Qt::Key>;

// The tests fill the login list either through the new-user dialog or from the list file, give it
// the focus, send keys or a click, and press Return. Who was chosen is read from the title of the
// main window, which names the user only after a successful login. Looks are checked by comparing
// pictures of the list, taken before and after a single change. startWith has to run first, since
// the dialog and its list do not exist before it.
class UserListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    TwndPrihlaseni* dialog() { return h->window().findChild<TwndPrihlaseni*>(); }
    QListWidget* list() {
        return dialog()->findChild<QListWidget*>(QStringLiteral("listUzivatele"));
    }
    // The button is looked up by object name below the given parent, so the same helper serves the
    // login dialog and the new-user dialog.
    static void click(QWidget* parent, const char* button) {
        QTest::mouseClick(parent->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    // Through the new-user dialog, as at a first start: nobody gets selected.
    void createUser(const QString& name) {
        click(dialog(), "btnNovy");
        QDialog* newUser = nullptr;
        // When several users are created in a row, dialogs closed earlier may still be children of
        // the login dialog under the same name. Only the visible one can take the next name.
        for (QDialog* opened : dialog()->findChildren<QDialog*>(QStringLiteral("wndNovyProfil"))) {
            newUser = opened->isVisible() ? opened : newUser;
        }
        newUser->findChild<QLineEdit*>(QStringLiteral("editJmeno"))->setText(name);
        click(newUser, "btnOK");
    }
    // Users in created are added by hand after the dialog opens; those in listed are in the file
    // before it opens. An empty listed writes no file at all, as at a first start.
    void startWith(const QStringList& created, const char* listed) {
        if (*listed != '\0') {
            QDir(h->installation.folder()).mkpath(QStringLiteral("profily"));
            h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), listed);
        }
        // After the file, because the dialog has to find the listed users when it opens.
        h->create(&TwndPrihlaseni::open);
        for (const QString& name : created) {
            createUser(name);
        }
        // Only an active window can give its list the focus. A failed QVERIFY leaves this helper
        // but not the test that called it, so later steps still run.
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
    }
    // As Tab takes the focus there: the list then has a current entry.
    void focusTheList() {
        list()->setFocus(Qt::TabFocusReason);
        // The focus may arrive only with later events, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(list()->hasFocus());
    }
    QImage shownList() { return list()->grab().toImage(); }

private slots:
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void theKeysSelectSoThatEnterLogsIn_data() {
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("loggedIn");
        const QStringList one{"Petr"};
        const QStringList three{"Anna", "Bedřich", "Cyril"};
        // With one entry, which is already current, the key has nowhere to move. It must select
        // that entry all the same, or Return would find nobody chosen.
        QTest::newRow("the only new user, Down") << one << "" << Keys{Qt::Key_Down} << "Petr";
        QTest::newRow("the only new user, Up") << one << "" << Keys{Qt::Key_Up} << "Petr";
        QTest::newRow("the only new user, Home") << one << "" << Keys{Qt::Key_Home} << "Petr";
        QTest::newRow("the only new user, End") << one << "" << Keys{Qt::Key_End} << "Petr";
        QTest::newRow("the only listed user, Down") << QStringList() << "Petr\n"
                                                    << Keys{Qt::Key_Down} << "Petr";
        // The first key selects the current entry instead of stepping past it, so Down gives
        // "Anna" and not "Bedřich".
        QTest::newRow("new users, Down") << three << "" << Keys{Qt::Key_Down} << "Anna";
        QTest::newRow("new users, Up") << three << "" << Keys{Qt::Key_Up} << "Anna";
        QTest::newRow("new users, End") << three << "" << Keys{Qt::Key_End} << "Cyril";
        // Three entries are fewer than a page, so Page Down reaches the last one.
        QTest::newRow("new users, Page Down") << three << "" << Keys{Qt::Key_PageDown} << "Cyril";
        // The first Down selects "Anna" and only the second moves on to "Bedřich".
        QTest::newRow("new users, Down Down")
            << three << "" << Keys{Qt::Key_Down, Qt::Key_Down} << "Bedřich";
        QTest::newRow("new users, End Up")
            << three << "" << Keys{Qt::Key_End, Qt::Key_Up} << "Bedřich";
        // Typing a letter searches the list; with one entry the search ends where it began and
        // must still select it.
        QTest::newRow("the only new user, its first letter")
            << one << "" << Keys{Qt::Key_P} << "Petr";
        QTest::newRow("new users, a first letter") << three << "" << Keys{Qt::Key_C} << "Cyril";
        QTest::newRow("listed users, End Home") << QStringList() << "Anna\nBedřich\nCyril\n"
                                                << Keys{Qt::Key_End, Qt::Key_Home} << "Anna";
        QTest::newRow("listed users, Down past the end")
            << QStringList() << "Anna\nBedřich\nCyril\n"
            << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Cyril";
    }
    void theKeysSelectSoThatEnterLogsIn() {
        QFETCH(QStringList, created);
        QFETCH(QString, listed);
        QFETCH(Keys, keys);
        QFETCH(QString, loggedIn);
        // The temporary byte array lives until the call has returned, so the pointer stays valid
        // inside startWith.
        startWith(created, listed.toUtf8().constData());
        focusTheList();
        for (const Qt::Key key : keys) {
            QTest::keyClick(list(), key);
        }
        // Return goes to the list, which has the focus, and must get from there to the login.
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel ") + loggedIn);
    }

    void aClickSelectsTheOnlyEntry() {
        startWith({QStringLiteral("Petr")}, "");
        // Makes the entry current first, so that the click falls on an entry that is current but
        // not selected.
        focusTheList();
        const QRect entry = list()->visualItemRect(list()->item(0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        QVERIFY(list()->item(0)->isSelected());
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Petr"));
    }

    // Without a selection the login still answers that nobody is chosen.
    void anEntryThatIsOnlyCurrentLooksAsIfNoneWere() {
        startWith({QStringLiteral("Petr"), QStringLiteral("Jana")}, "");
        focusTheList();
        QItemSelectionModel& selection = *list()->selectionModel();
        // NoUpdate moves the current entry without touching the selection, a state that normal
        // keys and clicks would not leave.
        selection.setCurrentIndex(list()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(!list()->item(0)->isSelected());
        const QImage current = shownList();
        // Takes away the current entry and nothing else. The list keeps the focus, so any
        // difference between the two pictures would come from the current entry.
        selection.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QCOMPARE(current, shownList());
        // Looking unchosen must agree with being unchosen: Return brings the message and no login.
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("Musíte nejdřív vybrat nějakého uživatele !!"));
    }

    // A keyboard user sees where the focus is, also before anybody is chosen.
    void theFocusedListWithoutASelectionShowsTheFocus() {
        startWith({QStringLiteral("Petr")}, "");
        // Any other widget would do; the focus only has to be off the list for the first picture.
        dialog()->findChild<QPushButton*>(QStringLiteral("btnSmazat"))->setFocus();
        const QImage unfocused = shownList();
        focusTheList();
        // The new user is not selected, so the difference has to come from the focus and not from
        // a highlighted row.
        QVERIFY(shownList() != unfocused);
    }
};

QTEST_MAIN(UserListTest)
#include "user_list_test.moc"
