#include "platform/qt_sounds.h"

#include "platform/wave_file_check.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <string_view>
#include <utility>

namespace tarabus::platform {

namespace {

// The program's sounds last a few seconds; a bigger file is none of them.
constexpr qint64 largestSound = 16 * 1024 * 1024;

// Only a complete wave file goes to the sound loader (see isCompleteWave). A
// device or pipe in the file's place is never opened: it could block.
bool isPlayableWave(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > largestSound ||
        !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    return isCompleteWave(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

} // namespace

QtSounds::QtSounds(std::function<bool()> audioOutputPresent)
    : m_audioOutputPresent(std::move(audioOutputPresent)) {}

QtSounds::~QtSounds() = default;

bool QtSounds::systemHasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSounds::play(const QString& wavPath) {
    start(wavPath);
}

void QtSounds::playAndWait(const QString& wavPath) {
    if (start(wavPath)) {
        waitUntilStopped();
    }
}

QUrl QtSounds::currentSource() const {
    return m_effect ? m_effect->source() : QUrl();
}

bool QtSounds::isPlaying() const {
    return m_effect && m_effect->isPlaying();
}

// The effect, and with it the sound system's connection, is made for the
// first sound, not at start: the login dialog needs neither.
bool QtSounds::start(const QString& wavPath) {
    if (m_effect) {
        m_effect->stop();
    }
    if (!m_audioOutputPresent() || !isPlayableWave(wavPath)) {
        return false;
    }
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
    }
    m_effect->setSource(QUrl::fromLocalFile(wavPath));
    m_effect->play();
    return m_effect->isPlaying();
}

// Runs a local event loop until the effect stops, fails to decode, or the
// bound passes. User input waits meanwhile, as it would during a blocking call.
void QtSounds::waitUntilStopped() {
    QEventLoop loop;
    const auto quitWhenDone = [this, &loop] {
        if (!m_effect->isPlaying() || m_effect->status() == QSoundEffect::Error) {
            loop.quit();
        }
    };
    QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, &loop, quitWhenDone);
    QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, &loop, quitWhenDone);
    QTimer::singleShot(waitBound, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tarabus::platform
