// The sound generator: six PCM wave files that the program's player accepts,
// each of its own length and content, the same bytes at every run.
#include "tests/platform/private_sound_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <memory>

namespace {

// The generator runs once in initTestCase, and the tests then only read the files it left in
// m_sounds. They look at them in several ways: the header fields and samples are parsed here by
// hand, while Qt's decoder and, where installed, sox give a second opinion. Just one test runs the
// generator again, to compare two runs. The loops go through this list, so a sound missing from it
// is skipped by them.
const QStringList soundNames = {QStringLiteral("klep.wav"),  QStringLiteral("skrt.wav"),
                                QStringLiteral("start.wav"), QStringLiteral("konec.wav"),
                                QStringLiteral("gong.wav"),  QStringLiteral("pozor.wav")};

// The fields of a canonical PCM wave file header.
struct WaveHeader {
    // readHeader fills these fields by position: the four tags, then the 32-bit and then the
    // 16-bit numbers. Moving a field here means moving its value there.
    QByteArray riff, wave, fmt, data;
    quint32 riffSize = 0, fmtSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
    quint16 format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
};

// 12 bytes of RIFF header, 24 of the format chunk (8 + 16) and 8 that open the data chunk; the
// samples start right behind.
constexpr int headerSize = 44;

// All fields zero when the file is shorter than a header.
WaveHeader readHeader(const QByteArray& bytes) {
    std::array<char, headerSize> header{};
    if (bytes.size() < headerSize) {
        return {};
    }
    std::copy_n(bytes.constData(), headerSize, header.begin());
    const auto text = [&header](int at) {
        return QByteArray(header.data() + at, 4);
    };
    const auto u32 = [&header](int at) {
        // Wave files are little-endian; this reads them correctly on any machine and from any
        // address, aligned or not.
        return qFromLittleEndian<quint32>(header.data() + at);
    };
    const auto u16 = [&header](int at) {
        return qFromLittleEndian<quint16>(header.data() + at);
    };
    // The offsets hold only for a 16-byte format chunk followed at once by the data: 12 + 8 + 16
    // puts the "data" tag at 36. With an extra chunk between them the tag check in the test fails.
    return {text(0), text(8), text(12), text(36), u32(4),  u32(16), u32(24),
            u32(28), u32(40), u16(20),  u16(22),  u16(32), u16(34)};
}

// The loudest sample, as a share of full scale.
double peakOf(const QByteArray& bytes) {
    int peak = 0;
    // Steps through 16-bit samples and leaves out an odd last byte. Each is widened to int before
    // abs, so -32768 becomes 32768 and gives a share just above 1, which the clipping check then
    // rejects.
    for (qsizetype at = headerSize; at + 1 < bytes.size(); at += 2) {
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + at))));
    }
    return peak / 32767.0;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MakeSoundsTest : public QObject {
    Q_OBJECT

private:
    // Runs the generator into a fresh folder; empty when it failed.
    std::unique_ptr<QTemporaryDir> generate() {
        auto folder = std::make_unique<QTemporaryDir>();
        QProcess generator;
        generator.start(QStringLiteral(MAKE_SOUNDS), {folder->path()});
        // Running too long, crashing and a non-zero exit code all count as failure. The exit
        // status is asked first because the code means nothing after a crash.
        if (!generator.waitForFinished(30000) || generator.exitStatus() != QProcess::NormalExit ||
            generator.exitCode() != 0) {
            return nullptr;
        }
        return folder;
    }

    // Owns the folder of the shared run; the files disappear with it, so it is kept for the whole
    // test object.
    std::unique_ptr<QTemporaryDir> m_sounds;
    // The player's decoder plays into it, on machines without sound hardware too.
    tarabus::tests::PrivateSoundServer m_soundServer;

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can use m_sounds without
    // checking it for null.
    void initTestCase() {
        QVERIFY2(m_soundServer.start(), qPrintable(m_soundServer.error()));
        m_sounds = generate();
        QVERIFY(m_sounds != nullptr);
    }

    void soundIsAValidPcmFileOfItsLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // The limits are in seconds and both are allowed: 0.01 to 0.1 s at 44100 bytes a second is
        // 441 to 4410 bytes of samples.
        QTest::newRow("key click") << QStringLiteral("klep.wav") << 0.01 << 0.1;
        QTest::newRow("scratch") << QStringLiteral("skrt.wav") << 0.1 << 0.5;
        QTest::newRow("rising two-tone") << QStringLiteral("start.wav") << 0.3 << 0.8;
        QTest::newRow("falling two-tone") << QStringLiteral("konec.wav") << 0.3 << 0.99;
        QTest::newRow("gong") << QStringLiteral("gong.wav") << 1.3 << 1.8;
        QTest::newRow("double beep") << QStringLiteral("pozor.wav") << 0.2 << 0.6;
    }
    void soundIsAValidPcmFileOfItsLength() {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QByteArray bytes = readAll(m_sounds->filePath(name));
        QVERIFY(bytes.size() > headerSize);
        const WaveHeader header = readHeader(bytes);
        QCOMPARE(header.riff, QByteArray("RIFF"));
        // The RIFF size leaves out its own tag and itself, 8 bytes; the data size leaves out the
        // whole 44-byte header.
        QCOMPARE(header.riffSize, quint32(bytes.size() - 8));
        QCOMPARE(header.wave, QByteArray("WAVE"));
        QCOMPARE(header.fmt, QByteArray("fmt "));
        QCOMPARE(header.fmtSize, 16u);
        QCOMPARE(header.format, 1u);
        QCOMPARE(header.channels, 1u);
        QCOMPARE(header.sampleRate, 22050u);
        // Follows from the other fields: one channel of 16 bits makes blocks of 2 bytes, and 22050
        // of them a second make 44100.
        QCOMPARE(header.byteRate, 44100u);
        QCOMPARE(header.blockAlign, 2u);
        QCOMPARE(header.bitsPerSample, 16u);
        QCOMPARE(header.data, QByteArray("data"));
        QCOMPARE(header.dataSize, quint32(bytes.size() - headerSize));

        const double seconds = header.dataSize / 2 / 22050.0;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        // Audible, yet never clipped.
        const double peak = peakOf(bytes);
        QVERIFY2(peak > 0.2 && peak < 0.99, qPrintable(QString::number(peak)));
    }

    // The player's own decoder reads every file.
    void qtDecodesEverySound_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : soundNames) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void qtDecodesEverySound() {
        QFETCH(QString, name);
        QSoundEffect effect;
        // Loading goes on in the background, so the status is polled with events running. A file
        // that cannot be decoded never gets to Ready and fails when the wait ends.
        effect.setSource(QUrl::fromLocalFile(m_sounds->filePath(name)));
        QTRY_COMPARE(effect.status(), QSoundEffect::Ready);
    }

    // sox reads the same length from the file as the header promises.
    void soxAgreesOnTheLength() {
        const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
        if (soxi.isEmpty()) {
            QSKIP("soxi is not installed");
        }
        for (const QString& name : soundNames) {
            QProcess probe;
            probe.start(soxi, {QStringLiteral("-s"), m_sounds->filePath(name)});
            QVERIFY(probe.waitForFinished(10000));
            // Output that is not a number becomes 0, which does not match a file with samples.
            // With one channel of 2 bytes a sample, half the data size is the sample count.
            const quint32 samples = probe.readAllStandardOutput().trimmed().toUInt();
            const WaveHeader header = readHeader(readAll(m_sounds->filePath(name)));
            QCOMPARE(samples, header.dataSize / 2);
        }
    }

    void everySoundIsDifferent() {
        QSet<QByteArray> digests;
        for (const QString& name : soundNames) {
            // Equal files share one digest, so two sounds with the same content would leave five
            // entries for six names.
            digests.insert(QCryptographicHash::hash(readAll(m_sounds->filePath(name)),
                                                    QCryptographicHash::Sha256));
        }
        QCOMPARE(digests.size(), soundNames.size());
    }

    void everyRunWritesTheSameBytes() {
        // The second run has its own folder, which lives until the comparison ends. Noise from a
        // changing seed or a time stamp in the file would show up here.
        const auto again = generate();
        QVERIFY(again != nullptr);
        for (const QString& name : soundNames) {
            QCOMPARE(readAll(again->filePath(name)), readAll(m_sounds->filePath(name)));
        }
    }
};

QTEST_MAIN(MakeSoundsTest)
#include "make_sounds_test.moc"
