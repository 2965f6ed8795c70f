// The login and new-user dialogs as a user drives them, and the session that a
// login starts.
#include "core/cp1250.h"
#include "core/file_lock.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using tarabus::TwndPrihlaseni;
using tarabus::platform::MessageIcon;
using tarabus::testing::MainWindowHarness;

namespace {

// Drives the login dialog and its new-user dialog through their buttons, edits and keys, and
// checks the result on disk, in the shown list and in the recorded message boxes. Users are lines
// of profily/profily.txt, and a created one also has a folder of the same name with a tarabus.ini.
// A test writes the starting files first and then calls start(), which opens the dialog over them;
// files written later stand for another running copy of the program. The message texts here are
// compared exactly, so a change of wording in the program has to be made here too.
const QString kSelectFirst = QStringLiteral("Musíte nejdřív vybrat nějakého uživatele !!");
const QString kNameError = QStringLiteral("Chyba ve jméně uživatele");
// How long a change of the list may take to reach the dialog on a busy machine.
constexpr int kEventBound = 20000;

// Turns a UTF-8 literal into the bytes the list file holds, one for each letter: "Čeněk" is 7
// bytes in this source and 5 in the file.
QByteArray cp(const char* utf8) {
    return QByteArray::fromStdString(tarabus::cp1250::literal(utf8));
}

// The settings file of a new user is compared byte for byte, so the order of the keys, the line
// ends and each default value count. A new setting or a changed default has to be entered here as
// well.
const QByteArray kNewUserFile = "[OknoAplikace]\r\nLevaPozice=217\r\nHorniPozice=116\r\n"
                                "[Nastaveni]\r\nPohlaviUzivatele=muz\r\nPipnuti=1\r\n"
                                "BarvaPisma=clBlack\r\nPsaniVtipuPriStartu=1\r\n"
                                "InfoODelceRozhovoru=1\r\nZapnoutProbouzeni=1\r\n"
                                "PocetSekundDoProbouzeni=10\r\nDeaktivaceSetrice=0\r\n"
                                "VelikostPisma=8\r\nTucnePismo=0\r\nPrehratPoSpusteni=0\r\n"
                                "PrehratSoubor=\r\nBarvaAplikace=$00A87038\r\n"
                                "BarvaBoxu=$00F0C8A8\r\n";

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data slots, which
// supply rows to the test of the same name. The helpers above the slots find the widgets anew at
// each call instead of keeping pointers, because the windows live and die with the harness.
class LoginDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    TwndPrihlaseni* dialog() { return h->window().findChild<TwndPrihlaseni*>(); }
    QListWidget* list() {
        return dialog()->findChild<QListWidget*>(QStringLiteral("listUzivatele"));
    }
    // Finds the button by its object name anywhere under `parent`, so renaming a button in a
    // dialog breaks the tests that press it.
    void click(QWidget* parent, const char* button) {
        QTest::mouseClick(parent->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    QDialog* newUserDialog() {
        return dialog()->findChild<QDialog*>(QStringLiteral("wndNovyProfil"));
    }
    // Goes the whole way through the dialog with the name set at once and not typed. When the name
    // is refused the new-user dialog stays open, and the test can look at it afterwards.
    void createUser(const QString& name) {
        click(dialog(), "btnNovy");
        newUserDialog()->findChild<QLineEdit*>(QStringLiteral("editJmeno"))->setText(name);
        click(newUserDialog(), "btnOK");
    }
    // The folder is made here because the program creates it at its start, which comes later in
    // most tests. The lines are given with \n, and the tests read them back with \r\n.
    void writeUsers(const char* utf8Lines) {
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), utf8Lines);
    }
    QByteArray profileFile(const QString& relative) {
        return h->installation.read(QStringLiteral("profily/") + relative);
    }
    void start() { h->create(&TwndPrihlaseni::open); }
    QStringList shownNames() {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row) {
            names.append(list()->item(row)->text());
        }
        return names;
    }

private slots:
    // Each test, and each data row of a test, gets a harness of its own, so no files, boxes or
    // counters carry over.
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void theFirstStartCreatesTheProfileFolderAndOffersNobody() {
        start();
        QVERIFY(QDir(h->installation.path(QStringLiteral("profily"))).exists());
        QCOMPARE(list()->count(), 0);
        // With nobody in the list nothing can be selected, so the button leads to a message and
        // the dialog stays open for another try.
        click(dialog(), "btnPrihlasit");
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, kSelectFirst);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Tarabus"));
        QVERIFY(dialog()->isVisible());
    }

    void enterLogsInAsTheFirstUser() {
        writeUsers("Anna\nBedřich\n");
        start();
        QCOMPARE(list()->count(), 2);
        // The first user is selected from the start, which is why Enter works without a click.
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Anna"));
        QTest::keyClick(dialog(), Qt::Key_Return);
        QCOMPARE(h->window().currentUser(), std::string("Anna"));
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Anna"));
        QVERIFY(h->window().isEnabled());
        QVERIFY(
            !h->window().findChild<QAction*>(QStringLiteral("Vlozeni1"))->shortcuts().isEmpty());
        // After a login the dialog may be deleted or just hidden, and both are accepted. The test
        // for null comes first, so a missing dialog is not asked whether it is visible.
        QVERIFY(h->window().findChild<TwndPrihlaseni*>() == nullptr || !dialog()->isVisible());
        // The dialog goes away here too, but after a login that must not count as the end of the
        // program, unlike the closing in the next test.
        QCOMPARE(h->programEnds, 0);
    }

    void closingWithoutALoginEndsTheProgramWritingNothing() {
        writeUsers("Anna\n");
        start();
        dialog()->close();
        QCOMPARE(h->programEnds, 1);
        QVERIFY(h->boxes.shown.empty());
        // The folder holds the list and nothing else, so neither a profile folder nor a helper
        // file was left behind.
        QCOMPARE(QDir(h->installation.path(QStringLiteral("profily")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("profily.txt")});
    }

    void escapeDoesNothing() {
        start();
        // Qt's own dialogs close on Escape. Here that would end the program, so the key must have
        // no effect.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(h->programEnds, 0);
    }

    // A name that breaks a rule gets one message, that of the first rule it meets, and the edit is
    // emptied in all rows. The rows with `warning` expect the name-error caption and the warning
    // icon; the name that exists already gets the plain program caption and no icon.
    void aNewUserIsCheckedInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("editAfter");
        QTest::newRow("empty") << QString() << QStringLiteral("Nebylo zadáno jméno uživatele !!!")
                               << true << QString();
        QTest::newRow("full stop")
            << QStringLiteral("Jan.Novak")
            << QStringLiteral("Jméno uživatele nesmí obsahovat znaky .?* !!!") << true << QString();
        QTest::newRow("asterisk") << QStringLiteral("*")
                                  << QStringLiteral("Jméno uživatele nesmí obsahovat znaky .?* !!!")
                                  << true << QString();
        QTest::newRow("slash") << QStringLiteral("a/b")
                               << QStringLiteral("Jméno uživatele nesmí obsahovat znaky / a \\ !!!")
                               << true << QString();
        QTest::newRow("backslash")
            << QStringLiteral("a\\b")
            << QStringLiteral("Jméno uživatele nesmí obsahovat znaky / a \\ !!!") << true
            << QString();
        QTest::newRow("blanks only")
            << QStringLiteral("   ") << QStringLiteral("Jméno uživatele nesmí být jen z mezer !!!")
            << true << QString();
        // 128 letters "ř" take 256 bytes in UTF-8: one more than a folder name.
        QTest::newRow("too long for a folder")
            << QString(128, QChar(0x0159)) << QStringLiteral("Jméno uživatele je příliš dlouhé !!!")
            << true << QString();
        QTest::newRow("existing") << QStringLiteral("Anna")
                                  << QStringLiteral("Toto jméno již existuje, zvolte prosím jiné.")
                                  << false << QString();
    }
    void aNewUserIsCheckedInOrder() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, warning);
        QFETCH(QString, editAfter);
        writeUsers("Anna\n");
        start();
        createUser(name);
        // Exactly one box: the check stops at the first rule broken and does not go on to the
        // next.
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, message);
        QCOMPARE(h->boxes.shown[0].caption, warning ? kNameError : QStringLiteral("Tarabus"));
        QCOMPARE(h->boxes.shown[0].icon, warning ? MessageIcon::Warning : MessageIcon::None);
        QVERIFY(newUserDialog()->isVisible());
        QCOMPARE(newUserDialog()->findChild<QLineEdit*>()->text(), editAfter);
        // The list still has the bytes it started with, so a refused name has not touched it.
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), QByteArray("Anna\r\n"));
    }

    void aNewUserGetsTheListLineTheFolderAndTheSettingsFile() {
        writeUsers("Anna\n");
        start();
        click(dialog(), "btnNovy");
        // While the new-user dialog is open the login dialog takes no input. In Qt, disabling a
        // widget reaches its children, and the new-user dialog is one of them, so its own state is
        // checked separately.
        QVERIFY(!dialog()->isEnabled());
        QVERIFY(newUserDialog()->isEnabled());
        newUserDialog()->findChild<QLineEdit*>()->setText(QStringLiteral("Čeněk"));
        click(newUserDialog(), "btnOK");
        QVERIFY(dialog()->isEnabled());
        // The new line goes to the end of the list in code page 1250, while the folder's name
        // keeps its Unicode letters.
        QCOMPARE(profileFile(QStringLiteral("profily.txt")),
                 QByteArray("Anna\r\n") + cp("Čeněk") + "\r\n");
        QCOMPARE(profileFile(QStringLiteral("Čeněk/tarabus.ini")), kNewUserFile);
        QCOMPARE(list()->count(), 2);
        QCOMPARE(list()->item(1)->text(), QStringLiteral("Čeněk"));
        // The new user is added below, and the selection stays on the user who had it.
        QCOMPARE(list()->currentRow(), 0);
    }

    // A list line of a million characters: the list shows its beginning, and
    // the login and the deletion take the whole name. Such a name cannot
    // name a folder, so its login gets the message of a log that cannot be
    // opened.
    void aVeryLongNameIsShownShortAndKeptWhole() {
        const std::string longName(1'000'000, 'x');
        writeUsers(("Anna\n" + longName + "\n").c_str());
        start();
        const QString shown = list()->item(1)->text();
        // At most 301 characters, counting the ellipsis that marks the cut.
        QVERIFY(shown.size() <= 301);
        QVERIFY(shown.startsWith(QStringLiteral("xxxxxxxxxx")));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Painting the dialog shows that the drawing copes with the row as well.
        QVERIFY(!dialog()->grab().isNull());
        list()->setCurrentRow(1);
        click(dialog(), "btnPrihlasit");
        // The text names the log file: the login got as far as opening it with the whole name,
        // failed there, and left the dialog open.
        QCOMPARE(h->boxes.shown.back().text, QStringLiteral("Neplatné jméno souboru zapisy.txt !"));
        QVERIFY(dialog()->isVisible());
        // Deleting Anna writes the list again. The long name must come out with all its letters,
        // which it would not if the shortened text of the row were written.
        list()->setCurrentRow(0);
        click(dialog(), "btnSmazat");
        QCOMPARE(profileFile(QStringLiteral("profily.txt")),
                 QByteArray::fromStdString(longName + "\r\n"));
    }

    // A name pasted into the edit: 127 "ř" (254 bytes in UTF-8) make a user,
    // 128 (256 bytes, one more than a folder name holds) are refused before
    // anything is written.
    void theLongestNameIsWhatAFolderNameHolds_data() {
        // In UTF-8 "ř" takes two bytes, so the limit of 255 bytes for a folder name falls between
        // 127 and 128 letters.
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("created");
        QTest::newRow("127") << 127 << true;
        QTest::newRow("128") << 128 << false;
    }
    void theLongestNameIsWhatAFolderNameHolds() {
        QFETCH(int, letters);
        QFETCH(bool, created);
        const QString name(letters, QChar(0x0159));
        start();
        click(dialog(), "btnNovy");
        auto* edit = newUserDialog()->findChild<QLineEdit*>(QStringLiteral("editJmeno"));
        QApplication::clipboard()->setText(name);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The edit takes even the 128 letters in full, so the refusal comes from the check on
        // Enter and not from text lost while pasting.
        QCOMPARE(edit->text(), name);
        QTest::keyClick(edit, Qt::Key_Return);
        // Read once, before the branches. For the refused name it has to be empty: not even
        // profily.txt may appear.
        const QStringList profileFiles = QDir(h->installation.path(QStringLiteral("profily")))
                                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        if (created) {
            QVERIFY(h->boxes.shown.empty());
            // In the list a letter is the single byte F8, so the line has 127 bytes before its
            // break although the folder's name has 254.
            QCOMPARE(profileFile(QStringLiteral("profily.txt")),
                     QByteArray(letters, '\xF8') + "\r\n");
            QVERIFY(QFileInfo::exists(
                h->installation.path(QStringLiteral("profily/%1/tarabus.ini").arg(name))));
            QCOMPARE(list()->item(0)->text(), name);
        } else {
            QCOMPARE(h->boxes.shown.size(), std::size_t{1});
            QCOMPARE(h->boxes.shown[0].text,
                     QStringLiteral("Jméno uživatele je příliš dlouhé !!!"));
            QCOMPARE(h->boxes.shown[0].caption, kNameError);
            QVERIFY(newUserDialog()->isVisible());
            QVERIFY(profileFiles.isEmpty());
            QCOMPARE(list()->count(), 0);
        }
    }

    // A file where the new user's folder would go: nothing is listed, and the
    // dialog stays open.
    void aUserWhoseFolderCannotBeMadeIsNotListed() {
        writeUsers("Anna\n");
        // A plain file already has the name Eva, so no folder of that name can be made.
        h->installation.writeCp1250(QStringLiteral("profily/Eva"), "not a folder\n");
        start();
        createUser(QStringLiteral("Eva"));
        // The list must not name a user whose folder is missing, so the file and the shown list
        // both stay at Anna alone.
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), QByteArray("Anna\r\n"));
        QCOMPARE(list()->count(), 1);
        QVERIFY(newUserDialog()->isVisible());
        QVERIFY(h->installation.read(QStringLiteral("ErrorLog.txt")).contains("EInOutError"));
    }

    void charactersOutsideTheCodePageCannotBeTyped() {
        start();
        click(dialog(), "btnNovy");
        auto* edit = newUserDialog()->findChild<QLineEdit*>();
        // "ñ" is not in code page 1250. The letters around it show that it alone is dropped and
        // that typing goes on after it.
        for (const QString& key : {QStringLiteral("a"), QStringLiteral("ñ"), QStringLiteral("b")}) {
            // The letter is sent as the text of a key event, because it has no plain ASCII key
            // that QTest could press by character.
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, key, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, key, Qt::NoModifier);
        }
        QCOMPARE(edit->text(), QStringLiteral("ab"));
    }

    // A name typed in Cyrillic leaves the edit empty: each letter is
    // explained as it is typed, and OK says what happened rather than that
    // no name was typed. Once a letter is taken, an empty edit is empty again.
    void aNameInLettersOutsideTheCodePageIsExplained() {
        start();
        click(dialog(), "btnNovy");
        newUserDialog()->show();
        // The tooltip belongs to a window on the screen, so the test waits until the dialog is
        // really there before it types.
        QVERIFY(QTest::qWaitForWindowExposed(newUserDialog()));
        auto* edit = newUserDialog()->findChild<QLineEdit*>();
        // All four letters are refused one after another, and the explanation is replaced each
        // time, so the tooltip and the message after OK both name the last one, "н".
        for (const QChar key : QStringLiteral("Иван")) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(key), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
        }
        QCOMPARE(edit->text(), QString());
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("Znak „н“ nejde napsat")),
                 qPrintable(QToolTip::text()));

        click(newUserDialog(), "btnOK");
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("Jméno je napsané znaky, které Tarabus neumí uložit (například "
                                "„н“). Napište ho prosím latinkou; česká a slovenská písmena "
                                "jdou."));
        QCOMPARE(h->boxes.shown[0].caption, kNameError);
        QCOMPARE(h->boxes.shown[0].icon, MessageIcon::Warning);

        // An accepted letter ends the memory of the refused ones. After Backspace the edit is as
        // empty as before, but OK now gives the ordinary message for a missing name.
        QTest::keyClicks(edit, QStringLiteral("a"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        click(newUserDialog(), "btnOK");
        QCOMPARE(h->boxes.shown.size(), std::size_t{2});
        QCOMPARE(h->boxes.shown[1].text, QStringLiteral("Nebylo zadáno jméno uživatele !!!"));
        // A list that was never written and an empty one both mean that nobody was created. The
        // file is read just when it exists.
        QVERIFY(!QFileInfo::exists(h->installation.path(QStringLiteral("profily/profily.txt"))) ||
                profileFile(QStringLiteral("profily.txt")).isEmpty());
    }

    void closingTheNewUserDialogCreatesNobody() {
        start();
        click(dialog(), "btnNovy");
        newUserDialog()->close();
        // The login dialog was disabled while the other was open, so closing that one has to give
        // it back, or the user could not go on.
        QVERIFY(dialog()->isEnabled());
        QCOMPARE(list()->count(), 0);
    }

    void deletingThenCreatingInTheSameDialog() {
        writeUsers("Anna\nBedřich\n");
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Anna"));
        h->installation.writeCp1250(QStringLiteral("profily/Anna/zapisy.txt"), "C: ahoj\n");
        start();
        click(dialog(), "btnSmazat");
        // The user's folder goes together with the log inside it, not just the line in the list.
        QVERIFY(!QDir(h->installation.path(QStringLiteral("profily/Anna"))).exists());
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), cp("Bedřich\r\n"));
        // After a deletion no one is selected, so Enter does not log in the next user by accident
        // but asks for a choice.
        QVERIFY(list()->selectedItems().isEmpty());
        QTest::keyClick(dialog(), Qt::Key_Return);
        QCOMPARE(h->boxes.shown.back().text, kSelectFirst);
        createUser(QStringLiteral("Dana"));
        // Dana is added to the list as the deletion left it; had the dialog kept the old one, Anna
        // would return here.
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), cp("Bedřich\r\nDana\r\n"));
        QVERIFY(
            QFileInfo::exists(h->installation.path(QStringLiteral("profily/Dana/tarabus.ini"))));
    }

    // Another copy of the program, run by another user, changes the list:
    // the open dialog follows, and the selected user stays selected.
    void aListThatAnotherCopyChangesIsShownAsItIsNow() {
        writeUsers("Anna\nBedřich\n");
        start();
        list()->setCurrentRow(1);
        writeUsers("Bedřich\nCyril\n");
        // The change reaches the dialog through the event loop at some later time, so the names
        // are polled up to the bound.
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(), QStringList({"Bedřich", "Cyril"}), kEventBound);
        // Bedřich moves from row 1 to row 0. The selection has to follow the name, because the old
        // row number now belongs to Cyril.
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Bedřich"));
        QVERIFY(list()->currentItem()->isSelected());
        // This time the file is not written anew but grows at its end, and the dialog has to
        // notice that kind of change too.
        QFile file(h->installation.path(QStringLiteral("profily/profily.txt")));
        QVERIFY(file.open(QIODevice::Append));
        file.write("Dana\r\n");
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(), QStringList({"Bedřich", "Cyril", "Dana"}),
                                  kEventBound);
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Bedřich"));
    }

    // The dialog deletes its user's line from the list as the file holds it
    // then: a user that another copy added stays, one that it deleted does
    // not come back.
    void aDeletionKeepsWhatAnotherCopyChangedMeanwhile() {
        writeUsers("Anna\nBedřich\n");
        start();
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Anna"));
        // The click follows without a wait, so the dialog may still show Anna and Bedřich. The
        // deletion has to read the file again: Anna goes, Cyril stays, and Bedřich does not
        // return.
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Anna\nCyril\n");
        click(dialog(), "btnSmazat");
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), QByteArray("Cyril\r\n"));
        QCOMPARE(shownNames(), QStringList{QStringLiteral("Cyril")});
        QVERIFY(list()->selectedItems().isEmpty());
    }

    // A copy that hangs while it holds the list keeps a new user out after
    // the wait, with a message, and nothing is written.
    void aListThatAHungCopyHoldsGetsAMessageAndStaysAsItWas() {
        writeUsers("Anna\n");
        start();
        // The test holds the lock itself in place of the other copy. It lasts until `hung` goes
        // out of scope at the end of the test, so it covers the whole attempt to create the user.
        const tarabus::FolderLock hung(
            h->installation.path(QStringLiteral("profily")).toStdString(), "profily.txt");
        // This returns after the program has given up waiting for the lock, so the message can be
        // checked at once.
        createUser(QStringLiteral("Dana"));
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("Soubor profily.txt právě upravuje jiná kopie programu. "
                                "Zkuste to prosím za chvíli znovu."));
        QCOMPARE(profileFile(QStringLiteral("profily.txt")), QByteArray("Anna\r\n"));
        // The new user's folder must be missing as well, or a folder without a line in the list
        // would remain.
        QVERIFY(!QFileInfo::exists(h->installation.path(QStringLiteral("profily/Dana"))));
        QVERIFY(newUserDialog()->isVisible());
    }
};

QTEST_MAIN(LoginDialogTest)
#include "login_dialog_test.moc"
