// A login starts the user's session: settings read and applied, the log
// opened with its header, the screen saver switched off on request.
#include "core/cp1250.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using tarabus::TwndPrihlaseni;
using tarabus::testing::MainWindowHarness;

// Each test writes the files of an installation first, then opens the login dialog and confirms it
// with Return, and afterwards checks the window, the files and the message boxes that the harness
// recorded. The order matters, because the login reads the user list and the settings that the
// test has put there. The member h is the one piece of shared state: it holds the window, the
// installation folder and the recorders, and the helpers below all go through it. The tests of
// failing logins also check how far the start got before it stopped.
class SessionStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    // Searched anew on each call, because the dialog exists only after create and may be gone once
    // a user is logged in. The result is null when there is none.
    TwndPrihlaseni* dialog() { return h->window().findChild<TwndPrihlaseni*>(); }
    // A user "Eva" with these lines in the [Nastaveni] section.
    void userWithSettings(const char* settingsLines) {
        // mkpath also makes the parent folder profily, which the user list written next needs.
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Eva\n");
        // The [Nastaveni] header comes last, so that the lines passed in fall into that section.
        // The position 40, 30 is the one theSettingsAreApplied expects of the window.
        h->installation.writeCp1250(
            QStringLiteral("profily/Eva/tarabus.ini"),
            std::string("[OknoAplikace]\nLevaPozice=40\nHorniPozice=30\n[Nastaveni]\n") +
                settingsLines);
    }
    // Selects nobody itself: Return alone has to log in the single user listed in profily.txt. The
    // files must be in place before this call.
    void logIn() {
        h->create(&TwndPrihlaseni::open);
        QTest::keyClick(dialog(), Qt::Key_Return);
    }
    // The lines of the user's log without their line ends, decoded from the code page the program
    // writes.
    QStringList log(const QString& user) {
        const QByteArray bytes =
            h->installation.read(QStringLiteral("profily/%1/zapisy.txt").arg(user));
        QStringList lines = QString::fromStdU16String(tarabus::cp1250::decode(bytes.toStdString()))
                                .split(QStringLiteral("\r\n"));
        // Each finished line ends in CRLF, so split leaves an empty piece after the last one. A
        // log with the blank line and the header splits into three pieces and yields two lines.
        // Text after the last CRLF would be dropped here too.
        lines.removeLast();
        return lines;
    }
    QPalette memoPalette() { return h->memo().palette(); }

private slots:
    // Qt Test runs init and cleanup around each test and each data row, so no row sees the files
    // or windows of another.
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void aNewUserConversesAndEverythingLandsInTheirLog() {
        h->create(&TwndPrihlaseni::open);
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QStringLiteral("btnNovy")),
                          Qt::LeftButton);
        // The click has returned while the new dialog is still open, so it can be found and filled
        // in from here.
        auto* newUser = dialog()->findChild<QDialog*>(QStringLiteral("wndNovyProfil"));
        newUser->findChild<QLineEdit*>()->setText(QStringLiteral("Růžena"));
        QTest::keyClick(newUser->findChild<QLineEdit*>(), Qt::Key_Return);
        auto* list = dialog()->findChild<QListWidget*>();
        // Creating a user does not select them, so the entry is clicked before Return. The click
        // goes to the viewport because visualItemRect gives its coordinates there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::keyClick(dialog(), Qt::Key_Return);
        h->activateWindow();
        // The keys typed next name no target, so the window and the memo take the focus first.
        h->memo().setFocus();
        h->type(QStringLiteral("Čau"));
        h->pressEnter();
        const QStringList lines = log(QStringLiteral("Růžena"));
        // The four lines are the separating blank, the header, the user's sentence and the
        // program's answer.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral(" "));
        QVERIFY(lines[1].startsWith(QStringLiteral("* Program Tarabus spuštěn dne ")));
        // The time is compared literally and so has to come from the harness, not from the real
        // clock. The date in the middle of the line is left unchecked.
        QVERIFY(lines[1].endsWith(QStringLiteral(" v 11:42:05.")));
        QCOMPARE(lines[2], QStringLiteral("C: Čau"));
        QCOMPARE(lines[3], QStringLiteral("P: ") + h->memoLines()[1]);
        QCOMPARE(h->soundsPlayed(QStringLiteral("start.wav")), 1);
    }

    // The last session was killed in the middle of a line: the next one
    // starts on a line of its own after it.
    void aSessionAfterALineCutOffStartsOnALineOfItsOwn() {
        // Without the joke at the start, the new session adds exactly two lines to the two already
        // in the log.
        userWithSettings("PsaniVtipuPriStartu=0\n");
        QFile cut(h->installation.path(QStringLiteral("profily/Eva/zapisy.txt")));
        // Opened without the Text flag, so the CRLF below reaches the file unchanged on every
        // platform.
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // No line end follows "Na". If the session simply appended, its blank would join the cut
        // line as "P: Na " and the log would have three lines instead of four.
        cut.write("C: ahoj\r\nP: Na");
        cut.close();
        logIn();
        const QStringList lines = log(QStringLiteral("Eva"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1], QStringLiteral("P: Na"));
        QCOMPARE(lines[2], QStringLiteral(" "));
        QVERIFY(lines[3].startsWith(QStringLiteral("* Program Tarabus spuštěn dne ")));
    }

    // 127 "ř" take 254 bytes in UTF-8, the longest folder name that holds
    // them: such a user is created and converses like any other.
    void theLongestNameThatFitsAFolderConverses() {
        // U+0159 is "ř". It takes two bytes in UTF-8 but one in code page 1250, which is why the
        // list file checked below holds only 127 bytes for the name.
        const QString name(127, QChar(0x0159));
        h->installation.writeCp1250(QStringLiteral("vtipy.txt"), "#1\nPrvní řádek\n");
        h->create(&TwndPrihlaseni::open);
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QStringLiteral("btnNovy")),
                          Qt::LeftButton);
        auto* newUser = dialog()->findChild<QDialog*>(QStringLiteral("wndNovyProfil"));
        newUser->findChild<QLineEdit*>()->setText(name);
        QTest::keyClick(newUser->findChild<QLineEdit*>(), Qt::Key_Return);
        // Creating the user must succeed silently; a box here would mean the name was refused.
        QVERIFY(h->boxes.shown.empty());
        QCOMPARE(h->installation.read(QStringLiteral("profily/profily.txt")),
                 QByteArray(127, '\xF8') + "\r\n");
        // A new user is not selected, so the row is chosen before Return.
        dialog()->findChild<QListWidget*>()->setCurrentRow(0);
        QTest::keyClick(dialog(), Qt::Key_Return);
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel ") + name);
        h->activateWindow();
        h->memo().setFocus();
        h->type(QStringLiteral("Čau"));
        h->pressEnter();
        // The sentence is at index 3, not at 2 as in the first test, because the joke from
        // vtipy.txt is logged between the header and the conversation.
        QCOMPARE(log(name).at(3), QStringLiteral("C: Čau"));
        QVERIFY(h->boxes.shown.empty());
    }

    void theSettingsAreApplied() {
        // The three colours cover the three notations: a name in any case, hexadecimal after a
        // dollar sign, and decimal. Red is in the lowest byte, so 255 gives (255, 0, 0), and
        // $0000FF00 has its middle byte set and gives (0, 255, 0).
        userWithSettings("BarvaPisma=CLRED\nBarvaBoxu=$0000FF00\nBarvaAplikace=255\n"
                         "VelikostPisma=12\nTucnePismo=1\n");
        logIn();
        QCOMPARE(memoPalette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(memoPalette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(h->window().centralWidget()->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(h->memo().font().pointSize(), 12);
        QVERIFY(h->memo().font().bold());
        QCOMPARE(h->window().pos(), QPoint(40, 30));
        // The settings do not ask for the screen saver to be switched off, so it must not be
        // touched at all.
        QVERIFY(h->screenSaver.calls.isEmpty());
    }

    void aBadColourStopsTheStartAtThatStep() {
        // "fialova" is neither a known colour name nor a number, so converting it fails. The text
        // colour before it is valid and shows which steps were already done.
        userWithSettings("BarvaPisma=clRed\nBarvaAplikace=fialova\n");
        logIn();
        const QByteArray errors = h->installation.read(QStringLiteral("ErrorLog.txt"));
        // Only the end of the entry is compared, since what precedes the message is not fixed by
        // this test.
        QVERIFY(errors.endsWith(" : EConvertError - 'fialova' is not a valid integer value\r\n"));
        QCOMPARE(memoPalette().color(QPalette::Text),
                 QColor(255, 0, 0)); // applied before the error
        // The title and the log belong to later steps than the colours, so neither may show the
        // user. The window must still be usable.
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus"));
        QVERIFY(!QFileInfo::exists(h->installation.path(QStringLiteral("profily/Eva/zapisy.txt"))));
        QVERIFY(h->window().isEnabled());
    }

    void theScreenSaverIsSwitchedOffOnRequest() {
        userWithSettings("DeaktivaceSetrice=1\n");
        logIn();
        QCOMPARE(h->screenSaver.calls, QStringList{QStringLiteral("off")});
    }

    void aMissingSettingsFileIsCreatedWithANewUsersValues() {
        // Only the folder profily is made: both the user's own folder and the settings file have
        // to come from the login.
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Eva\n");
        logIn();
        QVERIFY(h->installation.read(QStringLiteral("profily/Eva/tarabus.ini"))
                    .contains("BarvaPisma=clBlack\r\n"));
        // A blank and the header: no jokes file exists, so nothing else is logged.
        QCOMPARE(log(QStringLiteral("Eva")).size(), 2);
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Eva"));
    }

    void aLogThatCannotBeOpenedIsReported() {
        userWithSettings("PsaniVtipuPriStartu=0\n");
        // A folder with the name of the log makes opening it fail whatever rights the test runs
        // with, which a read-only file would not do for an administrator.
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva/zapisy.txt"));
        logIn();
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(
            h->boxes.shown[0].text,
            QStringLiteral("Přístup odepřen ! Chyba nastala při otevírání souboru zapisy.txt."));
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        // The title carries the user's name, so the login went through in spite of the box.
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Eva"));
    }

    // What a read-only installation does to a user who has logged in before:
    // the log cannot be opened, which is reported once, and the session goes
    // on without it, the joke at the start and the sentences included, until
    // "konec" ends it.
    void aLogThatCannotBeOpenedLeavesTheSessionUnlogged() {
        userWithSettings("InfoODelceRozhovoru=0\n");
        h->installation.writeCp1250(QStringLiteral("vtipy.txt"), "#1\nPrvní řádek\n");
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva/zapisy.txt"));
        logIn();
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        // The dialog may be deleted or merely hidden after a login; the null check comes first so
        // that both count as closed.
        QVERIFY(dialog() == nullptr || !dialog()->isVisible());
        QCOMPARE(h->memoLines()[0], QStringLiteral("První řádek"));
        h->activateWindow();
        h->memo().setFocus();
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        h->type(QStringLiteral("konec"));
        h->pressEnter();
        // Still the one box from the login: neither the two sentences nor the end of the session
        // may report the log again.
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QVERIFY(!h->window().isVisible());
        QVERIFY(h->installation.read(QStringLiteral("ErrorLog.txt")).isEmpty());
        // The test did not write this line, so finding it shows that the program stored the
        // settings although it had no log.
        QVERIFY(h->installation.read(QStringLiteral("profily/Eva/tarabus.ini"))
                    .contains("NepouzivatOtazniky=0\r\n"));
    }

    // A name longer than a folder name can be (128 "ř" are 256 bytes in
    // UTF-8), or a file where the user's folder should be.
    void aUserWhoseFolderCannotBeMadeHasNoSession_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("too long") << QString(128, QChar(0x0159))
                                  << QStringLiteral("Neplatné jméno souboru zapisy.txt !");
        QTest::newRow("a file in its place")
            << QStringLiteral("Eva")
            << QStringLiteral("Přístup odepřen ! Chyba nastala při otevírání souboru zapisy.txt.");
    }
    // Both rows must fail at the login without leaving a trace: the dialog stays open for another
    // choice, no user is current, and the folder is as it was.
    void aUserWhoseFolderCannotBeMadeHasNoSession() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily"));
        // Blocks the folder of the row for "Eva"; the row with the long name is not affected by
        // it.
        h->installation.writeCp1250(QStringLiteral("profily/Eva"), "not a folder\n");
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), name.toStdString());
        // Taken before the login and compared afterwards, so a half-made folder or log would be
        // noticed.
        const QStringList profileFiles = QDir(h->installation.path(QStringLiteral("profily")))
                                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        logIn();
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, message);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(h->boxes.shown[0].owner, dialog()); // a box the user can answer
        QVERIFY(dialog()->isVisible() && dialog()->isEnabled());
        // The main window stays locked for as long as nobody is logged in.
        QVERIFY(!h->window().isEnabled());
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus"));
        QVERIFY(h->window().currentUser().empty());
        QCOMPARE(QDir(h->installation.path(QStringLiteral("profily")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 profileFiles);
        QVERIFY(h->installation.read(QStringLiteral("ErrorLog.txt")).isEmpty());
        dialog()->close(); // nobody logged in: the program ends
        QCOMPARE(h->programEnds, 1);
    }

    // The window keeps to the available area of the (offscreen) screen, and
    // the position it took is what the session's end stores.
    void aPositionOffTheScreenIsMovedOntoIt_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected"); // negative: from the far edge
        QTest::newRow("inside") << QPoint(40, 30) << QPoint(40, 30);
        // Each axis is corrected on its own: 5000 goes back to the right edge and -7000 to the
        // top.
        QTest::newRow("far outside") << QPoint(5000, -7000) << QPoint(-1, 0);
        QTest::newRow("partly outside") << QPoint(-100, 30) << QPoint(0, 30);
        QTest::newRow("over the bottom edge") << QPoint(50, 590) << QPoint(50, -1);
        // The limits of int, where adding the window's size to the position would overflow. The
        // smallest value is written as a subtraction because 2147483648 does not fit an int
        // literal.
        QTest::newRow("at the far end of the numbers")
            << QPoint(2147483647, -2147483647 - 1) << QPoint(-1, 0);
    }
    void aPositionOffTheScreenIsMovedOntoIt() {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Eva\n");
        h->installation.writeCp1250(QStringLiteral("profily/Eva/tarabus.ini"),
                                    QStringLiteral("[OknoAplikace]\nLevaPozice=%1\nHorniPozice=%2\n"
                                                   "[Nastaveni]\nInfoODelceRozhovoru=0\n")
                                        .arg(stored.x())
                                        .arg(stored.y())
                                        .toStdString());
        logIn();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize frame = h->window().frameGeometry().size();
        // QRect::right() is the last column inside, hence the 1. With columns 0 to 799 and a frame
        // 300 wide, the window goes to 799 + 1 - 300 = 500 and ends exactly at 799. An expected
        // value of 0 is taken as it stands.
        const QPoint placed(expected.x() < 0 ? area.right() + 1 - frame.width() : expected.x(),
                            expected.y() < 0 ? area.bottom() + 1 - frame.height() : expected.y());
        QCOMPARE(h->window().pos(), placed);
        QVERIFY(area.contains(h->window().frameGeometry()));
        // Closing ends the session, which writes the corrected position over the one read at the
        // login.
        h->window().close();
        const QByteArray saved = h->installation.read(QStringLiteral("profily/Eva/tarabus.ini"));
        QVERIFY(saved.contains(QStringLiteral("LevaPozice=%1\r\nHorniPozice=%2\r\n")
                                   .arg(placed.x())
                                   .arg(placed.y())
                                   .toLatin1()));
    }

    void musicAtTheStartReplacesTheStartSound() {
        // Without this setting the sound is played once, as the first test checks.
        userWithSettings("PrehratPoSpusteni=1\n");
        logIn();
        QCOMPARE(h->soundsPlayed(QStringLiteral("start.wav")), 0);
    }
};

QTEST_MAIN(SessionStartTest)
#include "session_start_test.moc"
