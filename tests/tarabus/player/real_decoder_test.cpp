// The play button with the real decoder library on a machine without a sound
// server: the default output cannot open, so the start fails at once with the
// player's error, which reaches the unhandled-error handler with its cause: in
// the error log, and in Czech after the request to send the errors. Nothing
// hangs, the music stays off, and pressing play again meets the library as
// the first press did. A file that is no MP3 is refused when it is opened,
// and the user is told so in Czech.
#include "tarabus/player/player_controls.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <dlfcn.h>

using tarabus::PlayerControls;
using tarabus::testing::MainWindowHarness;

namespace {

// One second of silence as MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz:
// each frame is its header and zeros, which decode to silence.
void writeSilentMp3(const QString& path) {
    const QByteArray frame = QByteArray::fromHex("fffb9000") + QByteArray(413, '\0');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(frame.repeated(40)) == frame.size() * 40);
}

// alsa-lib keeps its parsed configuration in globals for the life of the
// process. When the library's ALSA attempt loads it and unloads it again, that
// cache is left unreachable and LeakSanitizer reports it; keeping alsa-lib
// loaded, as any host that uses ALSA does, leaves only the program's own leaks.
void keepAlsaLoaded() {
    static void* const alsa = ::dlopen("libasound.so.2", RTLD_NOW);
    static_cast<void>(alsa);
}

} // namespace

class RealDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void withoutASoundServerPlayFailsWithThePlayersError() {
        keepAlsaLoaded();
        MainWindowHarness h;
        h.create();
        h.window().setEnabled(true); // as after a login
        const QString library = h.installation.path(QStringLiteral("mpegdll.dll"));
        h.installation.remove(QStringLiteral("mpegdll.dll"));
        QVERIFY(QFile::copy(QStringLiteral(REAL_DECODER), library));
        const QString song = h.installation.path(QStringLiteral("ticho.mp3"));
        writeSilentMp3(song);
        h.fileDialogs.answer = song;
        QTest::mouseClick(h.window().findChild<QPushButton*>(QStringLiteral("btnOtevrit")),
                          Qt::LeftButton);

        QTest::mouseClick(h.window().findChild<QPushButton*>(QStringLiteral("btnPlay")),
                          Qt::LeftButton);
        QTest::mouseClick(h.window().findChild<QPushButton*>(QStringLiteral("btnPlay")),
                          Qt::LeftButton);

        // The second try meets the library as the first did.
        const QByteArray log = h.installation.read(QStringLiteral("ErrorLog.txt"));
        QCOMPARE(log.count("\r\n"), 2);
        QCOMPARE(log.count("TMPEGError - MPEG library not initialized: no sound output could be "
                           "opened\r\n"),
                 2);
        QVERIFY2(log.endsWith(" : TMPEGError - MPEG library not initialized: no sound output "
                              "could be opened\r\n"),
                 log.constData());
        QCOMPARE(h.boxes.shown.size(), std::size_t{2});
        QCOMPARE(h.boxes.shown[0].caption, QStringLiteral("Tarabus"));
        const QString text = h.boxes.shown[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("V programu došlo k neočekávané chybě.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n\nHudbu nelze přehrát, protože se nepodařilo "
                                              "otevřít zvukový výstup")),
                 qPrintable(text));
        QVERIFY(!h.window().state().MusicPlaying);
    }

    void aFileThatIsNoMp3IsExplainedInCzech_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("Tohle je dopis, ne hudba.\r\n").repeated(200);
        QTest::newRow("zeros") << QByteArray(20000, '\0');
        QTest::newRow("empty") << QByteArray();
    }

    // The library refuses to open it: the log gets the player's message, the
    // user the reason and what to do, after the request to send the errors.
    void aFileThatIsNoMp3IsExplainedInCzech() {
        QFETCH(QByteArray, content);
        keepAlsaLoaded();
        MainWindowHarness h;
        h.create();
        h.window().setEnabled(true);
        const QString library = h.installation.path(QStringLiteral("mpegdll.dll"));
        h.installation.remove(QStringLiteral("mpegdll.dll"));
        QVERIFY(QFile::copy(QStringLiteral(REAL_DECODER), library));
        const QString song = h.installation.path(QStringLiteral("píseň.mp3"));
        QFile file(song);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();
        h.fileDialogs.answer = song;
        QTest::mouseClick(h.window().findChild<QPushButton*>(QStringLiteral("btnOtevrit")),
                          Qt::LeftButton);

        QTest::mouseClick(h.window().findChild<QPushButton*>(QStringLiteral("btnPlay")),
                          Qt::LeftButton);

        const QByteArray log = h.installation.read(QStringLiteral("ErrorLog.txt"));
        QVERIFY2(log.endsWith(" : TMPEGError - Incorrect mode\r\n"), log.constData());
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        const QString text = h.boxes.shown[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("V programu došlo k neočekávané chybě.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n\nHudbu nelze přehrát, protože soubor "
                                              "„píseň.mp3“ není ve formátu MP3 nebo je "
                                              "poškozený.")),
                 qPrintable(text));
        QVERIFY(!h.window().state().MusicPlaying);
    }
};

QTEST_MAIN(RealDecoderTest)
#include "real_decoder_test.moc"
