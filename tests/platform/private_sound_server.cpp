/*
 * Runs a pulseaudio child process around a temporary folder and points the current process at it.
 * start() launches the server with an almost empty environment and reads its log until the ready
 * line appears. Only then does it set PULSE_SERVER, so a failed start leaves that variable as it
 * was. The destructor also stops a server whose start timed out.
 */
#include "tests/platform/private_sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace tarabus::tests {

namespace {

constexpr int startMilliseconds = 20000;
constexpr int stopMilliseconds = 10000;
// What pulseaudio logs at level "info" once its modules are loaded and it
// accepts clients.
constexpr char readyLine[] = "Daemon startup complete.";

} // namespace

bool PrivateSoundServer::start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("pulseaudio is not installed (scripts/setup.sh installs it)");
        return false;
    }
    // mkdir fails when the folder already exists, so a second start() on the same object ends
    // here.
    if (!m_folder.isValid() || !QDir(m_folder.path()).mkdir(QStringLiteral("runtime"))) {
        m_error = QStringLiteral("no private folder for the sound server");
        return false;
    }
    const QString socket = m_folder.filePath(QStringLiteral("native"));
    // Nothing of the user's own sound setup, session bus or real-time
    // scheduling: the server is alone with its folder.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_folder.filePath(QStringLiteral("runtime")));
    m_server.setProcessEnvironment(environment);
    // The log goes to stderr, while readAll() below reads standard output; merging lets the loop
    // see it.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(
        program,
        {QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--system=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("--log-level=info"), QStringLiteral("-n"),
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
         QStringLiteral("--load=module-null-sink sink_name=tarabus_tests")});
    QByteArray log;
    const QDeadlineTimer deadline(startMilliseconds);
    while (!log.contains(readyLine)) {
        // One deadline covers all the reads together. The wait also fails as soon as the process
        // ends, so an early exit gives this error without using up the 20 s.
        if (!m_server.waitForReadyRead(int(deadline.remainingTime()))) {
            m_error = QStringLiteral("pulseaudio did not come up within %1 s: %2")
                          .arg(startMilliseconds / 1000)
                          .arg(QString::fromLocal8Bit(log.right(2000)));
            return false;
        }
        // Collected because the ready line may arrive split over two reads.
        log += m_server.readAll();
    }
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    return true;
}

PrivateSoundServer::~PrivateSoundServer() {
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.terminate();
    // At worst this takes two waits of 10 s. The folder is declared before the process, so it is
    // removed last.
    if (!m_server.waitForFinished(stopMilliseconds)) {
        m_server.kill();
        m_server.waitForFinished(stopMilliseconds);
    }
}

} // namespace tarabus::tests
