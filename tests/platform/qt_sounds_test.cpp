// The sounds on a machine without a sound server, as in every offscreen test
// run: whatever the file, play and playAndWait return and never crash. With an
// output claimed, the one effect follows each new sound and stops the last.
#include "platform/qt_sounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using tarabus::platform::QtSounds;

namespace {

QString builtSound(const char* name) {
    return QStringLiteral(TARABUS_SOUNDS_DIR "/") + QLatin1String(name);
}

bool outputClaimed() {
    return true;
}

} // namespace

class QtSoundsTest : public QObject {
    Q_OBJECT

private:
    // The file of each kind: a built sound, or one made here in `m_folder`.
    QString file(const QString& kind) const {
        if (kind == QLatin1String("sound")) {
            return builtSound("konec.wav");
        }
        if (kind == QLatin1String("folder")) {
            return m_folder.path();
        }
        return m_folder.filePath(kind + QStringLiteral(".wav"));
    }

    void addFileKinds() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"sound", "missing", "garbage", "empty", "cut-off", "folder",
                                 "link", "pipe", "unreadable", "binary"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }

    QTemporaryDir m_folder;

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QFile garbage(m_folder.filePath(QStringLiteral("garbage.wav")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) + QByteArray(3000, '\x5a'));
        garbage.close();
        QFile empty(m_folder.filePath(QStringLiteral("empty.wav")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QFile sound(builtSound("konec.wav"));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        QFile cutOff(m_folder.filePath(QStringLiteral("cut-off.wav")));
        QVERIFY(cutOff.open(QIODevice::WriteOnly));
        cutOff.write(sound.read(sound.size() / 2));
        cutOff.close();
        // A link to a whole sound plays it; a named pipe is never opened; a
        // file of mode 0 cannot be read (except by root, who hears it); 10 MB
        // of binary is no sound.
        QVERIFY(QFile::link(builtSound("konec.wav"), file(QStringLiteral("link"))));
        QCOMPARE(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe"))).constData(), 0666), 0);
        QVERIFY(QFile::copy(builtSound("konec.wav"), file(QStringLiteral("unreadable"))));
        QVERIFY(QFile::setPermissions(file(QStringLiteral("unreadable")), {}));
        QFile binary(file(QStringLiteral("binary")));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        QByteArray bytes(10 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(26).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        binary.write(bytes);
    }

    void withoutSoundServerEverySoundReturnsAtOnce_data() { addFileKinds(); }
    void withoutSoundServerEverySoundReturnsAtOnce() {
        QFETCH(QString, kind);
        if (QtSounds::systemHasAudioOutput()) {
            QSKIP("this machine has an audio output");
        }
        QtSounds sounds;
        QElapsedTimer waited;
        waited.start();
        sounds.play(file(kind));
        sounds.playAndWait(file(kind));
        QVERIFY(waited.elapsed() < QtSounds::waitBound.count() / 2);
        QVERIFY(!sounds.isPlaying());
    }

    // With an output, an unplayable file ends the wait as soon as it fails to
    // decode; a sound that never ends (no device behind the output) ends it at
    // the bound.
    void playAndWaitEndsByTheBoundAtLatest_data() { addFileKinds(); }
    void playAndWaitEndsByTheBoundAtLatest() {
        QFETCH(QString, kind);
        QtSounds sounds(&outputClaimed);
        QElapsedTimer waited;
        waited.start();
        sounds.playAndWait(file(kind));
        const qint64 elapsed = waited.elapsed();
        QVERIFY(elapsed < QtSounds::waitBound.count() * 2);
        if (kind != QLatin1String("sound") && kind != QLatin1String("link") &&
            kind != QLatin1String("unreadable")) {
            QVERIFY(elapsed < QtSounds::waitBound.count() / 2);
            QVERIFY(!sounds.isPlaying());
        }
    }

    void newSoundStopsThePrevious() {
        QtSounds sounds(&outputClaimed);
        sounds.play(builtSound("klep.wav"));
        QCOMPARE(sounds.currentSource(), QUrl::fromLocalFile(builtSound("klep.wav")));
        QVERIFY(sounds.isPlaying());

        sounds.play(builtSound("skrt.wav"));
        QCOMPARE(sounds.currentSource(), QUrl::fromLocalFile(builtSound("skrt.wav")));
        QVERIFY(sounds.isPlaying());

        // Even a sound that cannot play silences the one before.
        sounds.play(file(QStringLiteral("missing")));
        QVERIFY(!sounds.isPlaying());
    }

    // Qt's loader, once handed a damaged file, would block the next sound.
    void soundsStillPlayAfterDamagedFiles() {
        QtSounds sounds(&outputClaimed);
        for (const char* kind : {"garbage", "empty", "cut-off"}) {
            sounds.play(file(QString::fromLatin1(kind)));
        }
        sounds.play(builtSound("pozor.wav"));
        QCOMPARE(sounds.currentSource(), QUrl::fromLocalFile(builtSound("pozor.wav")));
        QVERIFY(sounds.isPlaying());
    }

    void sameSoundAgainPlaysAgain() {
        QtSounds sounds(&outputClaimed);
        sounds.play(builtSound("gong.wav"));
        sounds.play(builtSound("gong.wav"));
        QCOMPARE(sounds.currentSource(), QUrl::fromLocalFile(builtSound("gong.wav")));
        QVERIFY(sounds.isPlaying());
    }
};

QTEST_MAIN(QtSoundsTest)
#include "qt_sounds_test.moc"
