// Which wave files may reach Qt's sound loader: complete ones only. Every file
// the check lets through is also handed to the loader itself, which must come
// to a verdict instead of waiting for bytes that never come; it plays into a
// private sound server, so that the verdict is the decoder's, not the lack of
// a sound device.
#include "platform/wave_file_check.h"
#include "tests/platform/private_sound_server.h"

#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using tarabus::platform::isCompleteWave;

namespace {

// Writes the low bytes of value, least significant first, as RIFF stores its numbers: 22050 is
// 0x5622, so a size of 2 gives 22 56 and a size of 4 gives 22 56 00 00.
QByteArray littleEndian(quint32 value, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

// Takes exactly four characters of the id, so "fmt " needs its trailing blank. An odd payload gets
// no padding byte here; rows that want one append it themselves.
QByteArray chunk(const char* id, const QByteArray& payload) {
    return QByteArray(id, 4) + littleEndian(payload.size(), 4) + payload;
}

struct Format {
    int channels = 1;
    int bits = 16;
    int extraBytes = 0; // after the sixteen fields
    int frameBytes = 0; // as written in the header; 0: the right value
};

// A PCM format chunk's payload at 22050 Hz.
QByteArray format(const Format& shape = {}) {
    // Bits round up to whole bytes per channel: 16-bit mono gives 2, 16-bit stereo 4, 8-bit mono
    // 1. A non-zero frameBytes replaces this and also goes into the byte rate below.
    const int frame =
        shape.frameBytes != 0 ? shape.frameBytes : shape.channels * ((shape.bits + 7) / 8);
    return littleEndian(1, 2) + littleEndian(shape.channels, 2) + littleEndian(22050, 4) +
           littleEndian(22050 * frame, 4) + littleEndian(frame, 2) + littleEndian(shape.bits, 2) +
           QByteArray(shape.extraBytes, '\0');
}

// A ramp from 0 to 19600 that restarts every 50 samples, so the values fit a signed 16-bit sample.
// 2205 of them make 4410 bytes, a tenth of a second in mono at 22050 Hz.
QByteArray samples(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += littleEndian(static_cast<quint16>((i % 50) * 400), 2);
    }
    return bytes;
}

// The size field counts the kind and the chunks but not the eight bytes before them: canonical
// holds 4 + 24 + 4418 = 4446 there and is 4454 bytes long.
QByteArray riff(const QByteArray& chunks, const char* kind = "WAVE") {
    return QByteArray("RIFF") + littleEndian(4 + chunks.size(), 4) + QByteArray(kind, 4) + chunks;
}

const QByteArray canonical = riff(chunk("fmt ", format()) + chunk("data", samples(2205)));

} // namespace

class WaveFileCheckTest : public QObject {
    Q_OBJECT

    tarabus::tests::PrivateSoundServer m_soundServer;

private slots:
    void initTestCase() { QVERIFY2(m_soundServer.start(), qPrintable(m_soundServer.error())); }

    void onlyCompleteFilesPass_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("complete");
        const QByteArray fmt = chunk("fmt ", format());
        const QByteArray data = chunk("data", samples(2205));
        QTest::newRow("canonical") << canonical << true;
        QTest::newRow("format with extension size")
            << riff(chunk("fmt ", format({.extraBytes = 2})) + data) << true;
        QTest::newRow("even chunk before the samples")
            << riff(fmt + chunk("LIST", "INFOab") + data) << true;
        // Three bytes without padding pass here because they follow the samples; an odd chunk
        // ahead of the samples is refused further down, even when padded.
        QTest::newRow("chunk after the samples") << riff(fmt + data + chunk("LIST", "xyz")) << true;
        QTest::newRow("stereo") << riff(chunk("fmt ", format({.channels = 2})) +
                                        chunk("data", samples(2204)))
                                << true;
        QTest::newRow("8-bit") << riff(chunk("fmt ", format({.bits = 8})) + chunk("data", "abc"))
                               << true;
        QTest::newRow("riff size too big")
            << canonical.left(4) + littleEndian(1 << 30, 4) + canonical.mid(8) << true;

        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("riff header only") << riff(QByteArray()) << false;
        // The format payload spans bytes 20 to 35 and the samples start at byte 44, so these three
        // cuts leave ten format bytes, no sample at all, and 100 of the 4410 sample bytes.
        QTest::newRow("cut in the format chunk") << canonical.left(30) << false;
        QTest::newRow("cut before the samples") << canonical.left(44) << false;
        QTest::newRow("cut in the samples") << canonical.left(144) << false;
        QTest::newRow("no samples") << riff(fmt + chunk("data", QByteArray())) << false;
        QTest::newRow("odd chunk before the samples")
            << riff(fmt + chunk("LIST", "INFOa") + QByteArray(1, '\0') + data) << false;
        QTest::newRow("samples end inside a frame")
            << riff(fmt + chunk("data", samples(50) + "x") + QByteArray(1, '\0')) << false;
        QTest::newRow("stereo samples end inside a frame")
            << riff(chunk("fmt ", format({.channels = 2})) + chunk("data", samples(51))) << false;
        // 101 bytes divide evenly into frames of one byte, so this row rests on the header's 1
        // contradicting the 2 that 16-bit mono needs.
        QTest::newRow("frame size disagrees with the format")
            << riff(chunk("fmt ", format({.frameBytes = 1})) + chunk("data", samples(50) + "x") +
                    QByteArray(1, '\0'))
            << false;
        QTest::newRow("samples before the format") << riff(data + fmt) << false;
        QTest::newRow("short format chunk")
            << riff(chunk("fmt ", format().left(14)) + data) << false;
        // The size is even and huge: adding the eight-byte chunk header in 32 bits would wrap to 6
        // and land inside the file.
        QTest::newRow("chunk longer than the file")
            << riff(fmt + QByteArray("LIST") + littleEndian(0xFFFFFFFE, 4) + data) << false;
        QTest::newRow("not riff") << QByteArray("RIFX") + canonical.mid(4) << false;
        QTest::newRow("not wave") << riff(fmt + data, "AVI ") << false;
    }
    void onlyCompleteFilesPass() {
        QFETCH(QByteArray, file);
        QFETCH(bool, complete);
        QCOMPARE(isCompleteWave(std::string_view(file.constData(), file.size())), complete);
        if (!complete) {
            return;
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sound.wav"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
        written.close();
        QSoundEffect loader;
        loader.setSource(QUrl::fromLocalFile(path));
        // QTRY_VERIFY keeps the event loop running while it polls, so a loader working in the
        // background can report, and it fails after its time limit if the status stays at Loading.
        QTRY_VERIFY(loader.status() != QSoundEffect::Loading);
        QCOMPARE(loader.status(), QSoundEffect::Ready);
    }
};

QTEST_MAIN(WaveFileCheckTest)
#include "wave_file_check_test.moc"
