// The player row of the main window: choosing the file, playing and stopping
// it, the start at login and the session end's stop, against a recording fake
// decoder library.
#include "tarabus/player/player_controls.h"
#include "tarabus/session/session_end.h"
#include "tarabus/text/qt_text.h"
#include "tests/tarabus/main_window/main_window_harness.h"
#include "tests/tarabus/player/fake_decoder_record.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using tarabus::PlayerControls;
using tarabus::platform::MessageIcon;
using tarabus::testing::FakeDecoderRecord;
using tarabus::testing::MainWindowHarness;

namespace {

// The whole box text, compared for equality in verifyOneErrorRecord, so a cause or other text
// added after it would fail those tests.
const QString kUnexpectedError =
    QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, pošlete prosím "
                   "tyto chyby autorovi pomocí pluginu Poslání chyb.");

// The fake library reads no file; any file will do as the music.
void writeFile(const QString& path) {
    // QVERIFY returns from this helper, not from its caller: a failed write marks the test as
    // failed, but the caller runs on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("ID3") == 3);
}

// What one start of a file sends to the library.
std::string startCalls(const QString& path) {
    // The record is compared as one string, so the order of these calls counts as much as their
    // arguments. The path is put in as the bytes of QFile::encodeName, because that is the form
    // the library is expected to receive, accents in "píseň.mp3" included.
    return "init\nOpen '" + QFile::encodeName(path).toStdString() +
           "'\nSetPriority 1\nSetOutputDevice 0 ''\nPlay 0 0 0\n";
}

// Ends with a line break like startCalls, so expected records can be built by joining the pieces.
// A stop that fails and a start that fails leave other sequences, which their tests spell out.
const std::string kStopCalls = "Stop\nClose\ndeinit\n";

} // namespace

// The tests click the real buttons of a window built by the harness, then compare the complete
// list of calls the recording library received. Comparing the complete list also catches surplus
// calls, such as a second deinit. Window, library copy and music file are made anew for each test.
class PlayerControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;
    // Reads the calls of the library copy installed in this test's folder, and sets the results
    // which that copy gives back.
    std::unique_ptr<FakeDecoderRecord> record;
    // Borrowed from the window that h holds; it dangles once cleanup has reset h, and init sets it
    // again.
    PlayerControls* controls = nullptr;
    QString song;

    // The name is a Qt object name; findChild returns null when no button in the window has it.
    QPushButton* button(const char* name) {
        return h->window().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QLabel& lblCesta() { return *h->window().controls().lblCesta; }
    bool musicPlaying() { return h->window().state().MusicPlaying; }
    // QFile::copy refuses to overwrite, so the library already in the installation must be removed
    // first. RECORDING_DECODER has to be a string literal from the build, as QStringLiteral takes
    // nothing else.
    void installRecordingDecoder() {
        const QString installed = h->installation.path(QStringLiteral("mpegdll.dll"));
        h->installation.remove(QStringLiteral("mpegdll.dll"));
        QVERIFY(QFile::copy(QStringLiteral(RECORDING_DECODER), installed));
    }
    // The answer must be set before the click, because the fake dialog is asked while the click is
    // being handled.
    void choose(const QString& path) {
        h->fileDialogs.answer = path;
        click("btnOtevrit");
    }
    QByteArray errorLog() { return h->installation.read(QStringLiteral("ErrorLog.txt")); }
    // One line break in the log means one record. The check with endsWith leaves open what stands
    // before " : "; for "Incorrect mode" the line must end in " : TMPEGError - Incorrect mode".
    // The box count covers the whole test so far, so call this before anything else may show a
    // box.
    void verifyOneErrorRecord(const QByteArray& message) {
        const QByteArray log = errorLog();
        QCOMPARE(log.count("\r\n"), 1);
        QVERIFY2(log.endsWith(" : TMPEGError - " + message + "\r\n"), log.constData());
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, kUnexpectedError);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Tarabus"));
    }
    // The setting holds CP1250 bytes, not a QString, hence the conversion. Both settings must be
    // in place before startAtLogin runs.
    void startAtLoginWith(const QString& path) {
        h->window().userSettings().PrehratPoSpusteni = true;
        h->window().userSettings().PrehratSoubor = tarabus::toCp1250Checked(path);
        controls->startAtLogin();
    }

private slots:
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        // Qt gives no mouse input to the children of a disabled window, so without this line the
        // clicks would have no effect.
        h->window().setEnabled(true); // as after a login
        controls = &h->window().playerControls();
        installRecordingDecoder();
        // Must name the installed copy, the same path that installRecordingDecoder filled, and not
        // the library in the build folder.
        record = std::make_unique<FakeDecoderRecord>(
            QFile::encodeName(h->installation.path(QStringLiteral("mpegdll.dll"))).toStdString());
        // The folder also serves as the "folder" row of the refused choices. The accented file
        // name makes the path conversions matter.
        QDir(h->installation.folder()).mkdir(QStringLiteral("hudba"));
        song = h->installation.path(QStringLiteral("hudba/píseň.mp3"));
        writeFile(song);
    }
    // Runs after each test, so the empty status label and the hidden path label are checked in all
    // the end states. isHidden asks whether the label itself was hidden; it can still hold the
    // path as its text. The window goes before the record, which therefore outlives any player the
    // window still holds.
    void cleanup() {
        QVERIFY(h->window().controls().lblStav->text().isEmpty());
        QVERIFY(lblCesta().isHidden());
        h.reset();
        record.reset();
    }

    void theButtonsShowTheirPictures() {
        // The icon is drawn at 16 by 16 and sampled at single pixels, so the tests depend on shape
        // and colour, not on a stored picture.
        const QImage play = button("btnPlay")->icon().pixmap(16, 16).toImage().convertToFormat(
            QImage::Format_ARGB32);
        const QImage stop = button("btnStop")->icon().pixmap(16, 16).toImage().convertToFormat(
            QImage::Format_ARGB32);
        QCOMPARE(play.pixelColor(7, 8), QColor(0, 0, 128));
        QVERIFY(play.pixelColor(15, 1).alpha() == 0); // a triangle, not a square
        // Red and blue are pinned, green is left open.
        QCOMPARE(stop.pixelColor(8, 8).red(), 220);
        QCOMPARE(stop.pixelColor(8, 8).blue(), 0);
        QVERIFY(stop.pixelColor(0, 0).alpha() == 0); // an octagon's corners are cut
    }

    // An empty record means that not even init was sent.
    void withNoFileChosenPlayDoesNothing() {
        click("btnPlay");
        QCOMPARE(record->calls(), "");
        QVERIFY(!musicPlaying());
    }

    // Tries both ways to stop, the button and the direct call.
    void withNothingPlayingStopDoesNothing() {
        click("btnStop");
        controls->stopMusic();
        QCOMPARE(record->calls(), "");
    }

    // The first half shows that a choice changes the label and the play button's description while
    // the library stays untouched; the record is first filled by the click on play.
    void choosingStartsNothingAndPlayPlaysTheChosenFile() {
        choose(song);
        QCOMPARE(lblCesta().text(), song);
        QCOMPARE(record->calls(), "");
        QCOMPARE(button("btnPlay")->accessibleDescription(),
                 QStringLiteral("Přehraje soubor ") + song);

        click("btnPlay");

        QCOMPARE(record->calls(), startCalls(song));
        QVERIFY(musicPlaying());
        QVERIFY(h->boxes.shown.empty());
    }

    // The full stop sequence must stand between the two starts; two starts in a row would mean two
    // players open at once.
    void playAgainStopsTheFirstPlayerBeforeTheSecond() {
        choose(song);
        click("btnPlay");
        click("btnPlay");
        QCOMPARE(record->calls(), startCalls(song) + kStopCalls + startCalls(song));
        QVERIFY(musicPlaying());
    }

    // Two clicks, yet one stop sequence: the second click finds nothing playing.
    void stopStopsClosesAndDeinitialisesOnce() {
        choose(song);
        click("btnPlay");
        click("btnStop");
        click("btnStop");
        QCOMPARE(record->calls(), startCalls(song) + kStopCalls);
        QVERIFY(!musicPlaying());
    }

    void theSessionEndStopsTheMusic() {
        choose(song);
        click("btnPlay");
        controls->stopMusic();
        QCOMPARE(record->calls(), startCalls(song) + kStopCalls);
        QVERIFY(!musicPlaying());
    }

    void aUserSwitchStopsTheMusicBeforeTheSummary() {
        choose(song);
        click("btnPlay");
        h->window().userSettings().InfoODelceRozhovoru = true;
        std::string callsAtSummary;
        // Takes the record while the box is up; read after endSession, it could not tell whether
        // the stop came first. A later box would overwrite the copy, so the check on the last box
        // below makes sure that it belongs to the summary.
        h->boxes.whenShown = [&](const tarabus::testing::ShownMessage&) {
            callsAtSummary = record->calls();
        };
        h->window().endSession(tarabus::SessionEndForm::Switching);
        QCOMPARE(callsAtSummary, startCalls(song) + kStopCalls);
        QVERIFY(h->boxes.shown.back().text.startsWith(QStringLiteral("Rozhovor trval")));
    }

    void aFailedStartLeavesTheMusicOffAndGoesToTheErrorHandler() {
        // For Play a result of 1 means failure and 0 success; for Stop it is the other way round.
        record->setResult("Play", 1);
        choose(song);
        click("btnPlay");
        verifyOneErrorRecord("MPEG library not initialized");
        QVERIFY(!musicPlaying());

        record->setResult("Play", 0);
        click("btnPlay"); // nothing plays, so nothing is stopped first
        // The failed start is undone with Close and deinit but without Stop, as nothing was
        // playing. The second start then follows directly.
        QCOMPARE(record->calls(), startCalls(song) + "Close\ndeinit\n" + startCalls(song));
        QVERIFY(musicPlaying());
    }

    // After a failed Stop neither Close nor deinit may follow, and MusicPlaying stays true, since
    // that is what lets the next click try again. The record thus reads start, one lone Stop, then
    // the complete stop sequence.
    void aFailedStopKeepsTheMusicOnForTheNextStop() {
        choose(song);
        click("btnPlay");
        record->setResult("Stop", 0);
        click("btnStop");
        verifyOneErrorRecord("Incorrect mode");
        QVERIFY(musicPlaying());

        record->setResult("Stop", 1);
        click("btnStop");
        QCOMPARE(record->calls(), startCalls(song) + "Stop\n" + kStopCalls);
        QVERIFY(!musicPlaying());
    }

    // Qt Test calls this before init, when song has no path yet, so the rows say "chosen" and the
    // test puts the real path in its place.
    void theDialogOpensAtTheLastChoiceOrElseTheLoginFile_data() {
        QTest::addColumn<QString>("loginFile");
        QTest::addColumn<bool>("chosenBefore");
        QTest::addColumn<QString>("expected");
        const QString loginFile = QStringLiteral("/hudba/ráno.mp3");
        QTest::newRow("neither") << QString() << false << QString();
        QTest::newRow("login file only") << loginFile << false << loginFile;
        QTest::newRow("chosen before") << loginFile << true << QStringLiteral("chosen");
        QTest::newRow("chosen, no login file") << QString() << true << QStringLiteral("chosen");
    }
    void theDialogOpensAtTheLastChoiceOrElseTheLoginFile() {
        QFETCH(QString, loginFile);
        QFETCH(bool, chosenBefore);
        QFETCH(QString, expected);
        h->window().userSettings().PrehratSoubor = tarabus::toCp1250Checked(loginFile);
        if (chosenBefore) {
            choose(song);
        }
        // An answer without a value stands for a cancelled dialog. In the rows with an earlier
        // choice this is the second request, hence back() below.
        h->fileDialogs.answer.reset();

        click("btnOtevrit");

        QCOMPARE(h->fileDialogs.requests.back().filter, QStringLiteral("Soubory MP3|*.mp3"));
        QCOMPARE(h->fileDialogs.requests.back().initialFile,
                 expected == QStringLiteral("chosen") ? song : expected);
        QCOMPARE(lblCesta().text(), chosenBefore ? song : QString()); // cancelled: no change
    }

    // The folder row exists on disk, so a check for mere existence would let it through.
    void aChoiceThatIsNoFileIsRefusedAndTheOldOneKept_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing file") << QStringLiteral("hudba/není.mp3");
        QTest::newRow("folder") << QStringLiteral("hudba");
    }
    void aChoiceThatIsNoFileIsRefusedAndTheOldOneKept() {
        QFETCH(QString, relative);
        choose(song);

        choose(h->installation.path(relative));

        // The first choice shows no box, so the one counted here comes from the refusal.
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, QStringLiteral("Vámi vybraný soubor neexistuje !!"));
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(h->boxes.shown[0].icon, MessageIcon::Error);
        QCOMPARE(h->boxes.shown[0].owner, &h->window());
        QCOMPARE(lblCesta().text(), song);
        QCOMPARE(record->calls(), "");
    }

    // The login file plays without becoming the chosen file. The click on play therefore neither
    // restarts nor stops it, and the record holds one start and one stop.
    void atLoginAnExistingFilePlaysAndTheStopButtonStopsIt() {
        startAtLoginWith(song);
        QCOMPARE(record->calls(), startCalls(song));
        QVERIFY(musicPlaying());
        QVERIFY(lblCesta().text().isEmpty());

        click("btnPlay"); // still nothing chosen with "Otevřít"
        click("btnStop");
        QCOMPARE(record->calls(), startCalls(song) + kStopCalls);
        QVERIFY(!musicPlaying());
    }

    // A missing file gets its own message, not the text of the unexpected-error handler, and is
    // noticed before the library is called.
    void atLoginAMissingFileIsReported() {
        startAtLoginWith(h->installation.path(QStringLiteral("hudba/není.mp3")));
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, QStringLiteral("Soubor k přehrávání hudby neexistuje !!"));
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(h->boxes.shown[0].icon, MessageIcon::Error);
        QCOMPARE(h->boxes.shown[0].owner, &h->window());
        QCOMPARE(record->calls(), "");
        QVERIFY(!musicPlaying());
    }

    void atLoginWithTheSettingOffNothingHappens() {
        h->window().userSettings().PrehratPoSpusteni = false;
        // This file does not exist either, so ignoring the switch would show up as a box. The path
        // is plain ASCII and needs no conversion to CP1250.
        h->window().userSettings().PrehratSoubor = "/hudba/chybi.mp3";
        controls->startAtLogin();
        QVERIFY(h->boxes.shown.empty());
        QCOMPARE(record->calls(), "");
    }
};

QTEST_MAIN(PlayerControlsTest)
#include "player_controls_test.moc"
