// Ending a session by closing the window or by switching user, and the log
// viewer that holds the log closed while it shows it.
#include "tarabus/conversation/memo_box.h"
#include "tarabus/log_viewer/log_view.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTest>

using tarabus::TwndZaznam;
using tarabus::testing::SessionFixture;

namespace {

// Each user's settings in these tests begin with this text. Its final newline lets a test append
// further keys, as in kQuiet + "InfoODelceRozhovoru=0\n".
const std::string kQuiet = "PsaniVtipuPriStartu=0\n";

} // namespace

// Each test seeds user profiles, starts the program through the fixture, logs in and drives the
// real window, then compares what the fixture recorded (boxes, sounds, screen saver calls) and the
// files left in the installation folder. Users must be added before start(), and the session state
// is touched only after logIn().
class SessionEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionFixture> h;

    // Finds the action by its object name, not its menu text. The name must exist, because the
    // result is used unchecked.
    void trigger(const char* action) {
        h->window().findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    // Writes the elapsed time straight into the window's state, so a test gets an exact duration
    // without waiting: 1, 5, 9 ends up as 01:05:09 in the log.
    void setDuration(int hours, int minutes, int seconds) {
        auto& state = h->window().state();
        state.DurationHours = hours;
        state.DurationMinutes = minutes;
        state.DurationSeconds = seconds;
    }
    QByteArray settingsOf(const QString& user) {
        return h->installation.read(QStringLiteral("profily/%1/tarabus.ini").arg(user));
    }
    // Hidden viewers are skipped, so null means that none is on screen, even if a closed one is
    // still a child of the window.
    TwndZaznam* viewer() {
        for (auto* viewer : h->window().findChildren<TwndZaznam*>()) {
            if (viewer->isVisible()) {
                return viewer;
            }
        }
        return nullptr;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no log, box or sound
    // carries over from the one before.
    void init() { h = std::make_unique<SessionFixture>(); }
    void cleanup() { h.reset(); }

    void closingSavesSoundsSummarisesAndWritesTheClosingLine() {
        // The two extra keys matter below: the first goes with the screen saver being switched off
        // and on again, the second with the feminine "Napsala" in the summary.
        h->addUser(QStringLiteral("Eva"), kQuiet + "DeaktivaceSetrice=1\nPohlaviUzivatele=zena\n");
        h->start();
        h->logIn();
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        setDuration(1, 5, 9);
        h->window().close();
        QCOMPARE(h->sounds.played.back().path,
                 h->installation.path(QStringLiteral("zvuky/konec.wav")));
        QVERIFY(h->sounds.played.back().waited);
        QCOMPARE(h->screenSaver.calls, (QStringList{QStringLiteral("off"), QStringLiteral("on")}));
        // The noun forms follow the numbers: 1 takes "hodinu" and "větu", 5 and 9 take "minut" and
        // "sekund".
        QCOMPARE(
            h->boxes.shown.back().text,
            QStringLiteral("Rozhovor trval 1 hodinu, 5 minut a 9 sekund.\nNapsala jsi 1 větu."));
        QCOMPARE(h->boxes.shown.back().caption, QStringLiteral("Tarabus"));
        QCOMPARE(h->userLog(QStringLiteral("Eva")).last(),
                 QStringLiteral("Doba rozhovoru: 01:05:09   Napsaných vět: 1"));
        // This key is not among those given to addUser, so finding it shows that closing wrote the
        // settings out.
        QVERIFY(settingsOf(QStringLiteral("Eva")).contains("NepouzivatOtazniky=0\r\n"));
        QVERIFY(!h->window().conversationLog().isOpen());
    }

    void withoutTheSummaryTheClosingLineStillComes() {
        h->addUser(QStringLiteral("Eva"), kQuiet + "InfoODelceRozhovoru=0\n");
        h->start();
        h->logIn();
        setDuration(0, 0, 59);
        h->window().close();
        // Empty means no box during the whole session, not just at its end; the log line below
        // must not depend on the summary being shown.
        QVERIFY(h->boxes.shown.empty());
        QCOMPARE(h->userLog(QStringLiteral("Eva")).last(),
                 QStringLiteral("Doba rozhovoru: 00:00:59   Napsaných vět: 0"));
    }

    void aSwitchEndsTheFirstSessionAndOffersTheLoginAgain() {
        h->addUser(QStringLiteral("Eva"), kQuiet);
        h->addUser(QStringLiteral("Olga"), kQuiet);
        h->start();
        // The index follows the order of addUser: 0 is Eva, 1 is Olga.
        h->logIn(0);
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        // Typed without Enter, so the switch must drop it: Eva's count stays at 1, and both the
        // memo and Sentence are empty for the next user.
        h->type(QStringLiteral("neodeslano"));
        trigger("Prihlaseni");
        QCOMPARE(h->userLog(QStringLiteral("Eva")).last(),
                 QStringLiteral("Doba rozhovoru: 00:00:00   Napsaných vět: 1"));
        QVERIFY(!h->window().isEnabled());
        QVERIFY(h->loginDialog() != nullptr);
        QCOMPARE(h->memoLines(), QStringList{QString()});
        QVERIFY(h->window().state().Sentence.empty());
        // The closing sound belongs to closing the window; a switch of user must not play it.
        QVERIFY(h->sounds.paths().filter(QStringLiteral("konec.wav")).isEmpty());

        h->logIn(1);
        h->type(QStringLiteral("cau"));
        h->pressEnter();
        QCOMPARE(h->userLog(QStringLiteral("Olga")).at(2), QStringLiteral("C: cau"));
        h->window().close();
        // Olga's count is 1, not 2, so the counter starts again with each login.
        QCOMPARE(h->userLog(QStringLiteral("Olga")).last(),
                 QStringLiteral("Doba rozhovoru: 00:00:00   Napsaných vět: 1"));
        // Read again after Olga's session: Eva's log has not grown past its own closing line.
        QCOMPARE(h->userLog(QStringLiteral("Eva")).size(), 5);
    }

    void anUnwritableSettingsFileStillLetsTheWindowClose() {
        h->addUser(QStringLiteral("Eva"), kQuiet + "InfoODelceRozhovoru=0\n");
        h->start();
        h->logIn();
        // The file has to go first, since mkpath cannot create a folder where a file stands. A
        // folder at that path refuses to be opened for writing whatever the user's rights, root
        // included.
        h->installation.remove(QStringLiteral("profily/Eva/tarabus.ini"));
        QDir(h->installation.folder())
            .mkpath(QStringLiteral("profily/Eva/tarabus.ini")); // a folder in its place
        h->window().close();
        QVERIFY(!h->window().isVisible());
        QVERIFY(h->installation.read(QStringLiteral("ErrorLog.txt")).contains("EInOutError"));
        QVERIFY(
            h->userLog(QStringLiteral("Eva")).last().startsWith(QStringLiteral("Doba rozhovoru:")));
    }

    // A log whose writes fail and a settings file that cannot be written:
    // each way to close still closes, and each failed write is reported once.
    void closingNeedsNoFileToBeWritten_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reports");
        // Two reports are the closing log line and the settings file. Typing "konec" logs the
        // sentence too, which makes three.
        QTest::newRow("Escape") << QStringLiteral("Escape") << 2;
        QTest::newRow("&Konec") << QStringLiteral("Konec") << 2;
        QTest::newRow("konec") << QStringLiteral("konec") << 3; // its own line as well
    }
    void closingNeedsNoFileToBeWritten() {
        QFETCH(QString, how);
        QFETCH(int, reports);
        // With the summary switched off, the boxes counted at the end are the error reports alone.
        h->addUser(QStringLiteral("Eva"), kQuiet + "InfoODelceRozhovoru=0\n");
        h->start();
        h->logIn();
        // On Linux /dev/full opens normally, hence the 0, but each write to it fails as if the
        // disk were full. It has to come after logIn(), so that it replaces the log opened there.
        QCOMPARE(h->window().conversationLog().open("/dev/full"), 0);
        h->installation.remove(QStringLiteral("profily/Eva/tarabus.ini"));
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva/tarabus.ini"));
        // The comparison is case-sensitive: "Konec" triggers the action, while "konec" falls
        // through to the last branch and is typed as a sentence.
        if (how == QStringLiteral("Escape")) {
            QTest::keyClick(&h->memo(), Qt::Key_Escape);
        } else if (how == QStringLiteral("Konec")) {
            trigger("Konec");
        } else {
            h->type(how);
            h->pressEnter();
        }
        QVERIFY(!h->window().isVisible());
        QCOMPARE(h->boxes.shown.size(), std::size_t(reports));
    }

    void theViewerShowsTheLogAndHandsItBack() {
        h->addUser(QStringLiteral("Eva"), kQuiet);
        h->start();
        h->logIn();
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        trigger("Zaznam");
        QVERIFY(viewer());
        QVERIFY(!h->window().conversationLog().isOpen());
        QVERIFY(h->window().state().WakeUpSuspended);
        // While the viewer is open this action has no shortcuts; theOkButtonClosesTheViewer checks
        // that they return.
        QVERIFY(h->window().findChild<QAction*>(QStringLiteral("Vlozeni1"))->shortcuts().isEmpty());
        const auto* view = viewer()->findChild<tarabus::LogView*>(QStringLiteral("RichEdit1"));
        QStringList shown;
        for (int row = 0; row < view->lines().rowCount(); ++row) {
            shown << view->lines().line(row);
        }
        QCOMPARE(shown, h->userLog(QStringLiteral("Eva")));
        trigger("Zaznam"); // a second request brings the same viewer forward
        // findChildren also counts hidden viewers, so a second one cannot go unnoticed.
        QCOMPARE(h->window().findChildren<TwndZaznam*>().size(), 1);

        viewer()->close(); // the close button behaves like OK
        QVERIFY(h->window().conversationLog().isOpen());
        QVERIFY(!h->window().state().WakeUpSuspended);
        h->type(QStringLiteral("cau"));
        h->pressEnter();
        // Index 4 lies behind the lines already shown, so the reopened log is continued, not
        // started afresh.
        QCOMPARE(h->userLog(QStringLiteral("Eva")).at(4), QStringLiteral("C: cau"));
    }

    void theOkButtonClosesTheViewer() {
        h->addUser(QStringLiteral("Eva"), kQuiet);
        h->start();
        h->logIn();
        trigger("Zaznam");
        QTest::mouseClick(viewer()->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        QVERIFY(!viewer());
        QVERIFY(
            !h->window().findChild<QAction*>(QStringLiteral("Vlozeni1"))->shortcuts().isEmpty());
    }

    void aMissingLogHasNoViewer() {
        h->addUser(QStringLiteral("Eva"), kQuiet);
        // mkpath makes zapisy.txt itself a folder, so login finds no file there that it could open
        // as the log.
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva/zapisy.txt/x"));
        h->start();
        h->logIn();
        // Removed only after login, so nothing exists at the path when the viewer is requested.
        // The folder holds x, which is why a plain rmdir would not do.
        QDir(h->installation.path(QStringLiteral("profily/Eva/zapisy.txt"))).removeRecursively();
        trigger("Zaznam");
        QVERIFY(!viewer());
        QCOMPARE(h->boxes.shown.back().text,
                 QStringLiteral("Záznam rozhovorů nejde otevřít. Pravděpodobně neexistuje !!"));
    }

    void endingTheSessionWhileTheViewerIsOpen() {
        h->addUser(QStringLiteral("Eva"), kQuiet + "InfoODelceRozhovoru=0\n");
        h->start();
        h->logIn();
        trigger("Zaznam");
        // The log is closed while the viewer shows it, so it must be open again before the closing
        // line is written. The checks below want that line in place and nothing in the error log.
        h->window().close();
        QVERIFY(!viewer());
        QCOMPARE(h->userLog(QStringLiteral("Eva")).last(),
                 QStringLiteral("Doba rozhovoru: 00:00:00   Napsaných vět: 0"));
        QVERIFY(!h->installation.read(QStringLiteral("ErrorLog.txt")).size());
    }
};

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
