// The sound module is loaded for the first sound, not before: until then the
// process holds none of the sound system's libraries. Without the module
// every sound is silent.
#include "platform/lazy_sounds.h"

#include <QFile>
#include <QTest>

using tarabus::platform::LazySounds;

namespace {

bool soundSystemLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

QString builtSound(const char* name) {
    return QStringLiteral(TARABUS_SOUNDS_DIR "/") + QLatin1String(name);
}

} // namespace

class LazySoundsTest : public QObject {
    Q_OBJECT

private slots:
    void theModuleComesWithTheFirstSound() {
        LazySounds sounds(SOUND_MODULE);
        QVERIFY(!sounds.isLoaded());
        QVERIFY(!soundSystemLoaded());
        sounds.play(builtSound("klep.wav"));
        QVERIFY(sounds.isLoaded());
        QVERIFY(soundSystemLoaded());
        sounds.playAndWait(builtSound("konec.wav")); // returns, with or without an output
    }

    void withoutTheModuleEverySoundIsSilent() {
        LazySounds sounds(QTest::currentAppName() + std::string("-no-such-module.so"));
        sounds.play(builtSound("klep.wav"));
        sounds.playAndWait(builtSound("konec.wav"));
        QVERIFY(!sounds.isLoaded());
    }
};

QTEST_MAIN(LazySoundsTest)
#include "lazy_sounds_test.moc"
