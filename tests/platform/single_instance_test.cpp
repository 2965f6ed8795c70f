// The single running copy, with real processes started the way the program
// starts: a later copy makes the running one restore and ends with exit code
// 0; a lock left by a crashed copy is taken over; simultaneous starts leave
// exactly one copy running.
#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using tarabus::platform::SingleInstance;

namespace {

constexpr int processTimeoutMs = 10000;

// One started copy of the helper and everything it has printed so far.
class Copy {
public:
    explicit Copy(const QString& folder) {
        m_process.setProgram(QStringLiteral(SINGLE_INSTANCE_HELPER));
        m_process.setArguments({folder});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start();
    }
    ~Copy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(processTimeoutMs);
        }
    }

    QProcess& process() { return m_process; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    int count(const QByteArray& line) const {
        return static_cast<int>(m_output.split('\n').count(line));
    }
    // Waits until the copy has printed `line` `times` times or the time is up.
    bool waitFor(const QByteArray& line, int times = 1) {
        const QDeadlineTimer deadline(processTimeoutMs);
        while (count(line) < times && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                break;
            }
            m_output += m_process.readAllStandardOutput();
        }
        return count(line) >= times;
    }
    // Waits for the end of a copy that found another one running.
    bool endsWithExitCodeZero() {
        return m_process.waitForFinished(processTimeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

enum class Ending { Closed, Killed };

} // namespace

Q_DECLARE_METATYPE(Ending)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QString lockPath() const { return m_folder->filePath(QStringLiteral("Tarabus.lock")); }
    QString socketPath() const { return m_folder->filePath(QStringLiteral("Tarabus.socket")); }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void secondStartRestoresTheRunningCopyAndEnds() {
        Copy first(m_folder->path());
        QVERIFY(first.waitFor("running"));

        Copy second(m_folder->path());
        QVERIFY(second.endsWithExitCodeZero());
        QVERIFY(second.waitFor("delivered"));
        QCOMPARE(second.count("running"), 0);

        QVERIFY(first.waitFor("restore"));
        QVERIFY(first.isRunning());
    }

    void copyStartedAfterThePreviousEndedRuns_data() {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("previous copy ended normally") << Ending::Closed;
        QTest::newRow("previous copy killed holding the lock") << Ending::Killed;
    }
    void copyStartedAfterThePreviousEndedRuns() {
        QFETCH(Ending, ending);
        {
            Copy previous(m_folder->path());
            QVERIFY(previous.waitFor("running"));
            if (ending == Ending::Killed) {
                previous.process().kill();
            } else {
                previous.process().closeWriteChannel();
            }
            QVERIFY(previous.process().waitForFinished(processTimeoutMs));
        }
        // A crash leaves the lock and the socket file behind.
        QCOMPARE(QFileInfo::exists(lockPath()), ending == Ending::Killed);
        QCOMPARE(QFileInfo::exists(socketPath()), ending == Ending::Killed);

        Copy next(m_folder->path());
        QVERIFY(next.waitFor("running"));
        Copy later(m_folder->path());
        QVERIFY(later.endsWithExitCodeZero());
        QVERIFY(later.waitFor("delivered"));
        QVERIFY(next.waitFor("restore"));
    }

    // The lock's age says nothing: a copy that has run for hours still runs.
    void oldLockOfALiveCopyIsKept() {
        Copy first(m_folder->path());
        QVERIFY(first.waitFor("running"));
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
        QVERIFY(lock.setFileTime(longAgo, QFileDevice::FileModificationTime));
        lock.close();

        Copy second(m_folder->path());
        QVERIFY(second.endsWithExitCodeZero());
        QCOMPARE(second.count("running"), 0);
        QVERIFY(first.waitFor("restore"));
    }

    void simultaneousStartsLeaveOneRunningCopy() {
        constexpr int starts = 8;
        std::vector<std::unique_ptr<Copy>> copies;
        for (int i = 0; i < starts; ++i) {
            copies.push_back(std::make_unique<Copy>(m_folder->path()));
        }
        const auto ended = [&copies] {
            return static_cast<int>(std::count_if(
                copies.begin(), copies.end(), [](const auto& copy) { return !copy->isRunning(); }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(ended(), starts - 1, processTimeoutMs);

        const auto running = std::find_if(copies.begin(), copies.end(),
                                          [](const auto& copy) { return copy->isRunning(); });
        QVERIFY(running != copies.end());
        QVERIFY((*running)->waitFor("running"));
        QVERIFY((*running)->waitFor("restore", starts - 1));
        for (const auto& copy : copies) {
            if (copy != *running) {
                QCOMPARE(copy->process().exitCode(), 0);
                QCOMPARE(copy->count("running"), 0);
                QCOMPARE(copy->count("delivered"), 1);
            }
        }
    }

    // Only whole "restore" lines count; anything else on the socket is dropped.
    void onlyARestoreLineRequestsRestore_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("restores");
        QTest::newRow("restore line") << QByteArray("restore\n") << true;
        QTest::newRow("other line") << QByteArray("quit\n") << false;
        QTest::newRow("restore with more") << QByteArray("restore now\n") << false;
        QTest::newRow("endless line") << QByteArray(4096, 'r') << false;
    }
    void onlyARestoreLineRequestsRestore() {
        QFETCH(QByteArray, request);
        QFETCH(bool, restores);
        SingleInstance running(QStringLiteral("Tarabus"), m_folder->path());
        QVERIFY(running.tryToBecomeTheRunningCopy());
        QSignalSpy restoreRequests(&running, &SingleInstance::restoreRequested);

        QLocalSocket peer;
        peer.connectToServer(socketPath());
        QVERIFY(peer.waitForConnected(processTimeoutMs));
        QSignalSpy dropped(&peer, &QLocalSocket::disconnected);
        peer.write(request);
        // The running copy hangs up once it has judged the request.
        QVERIFY(dropped.wait(processTimeoutMs));
        QCOMPARE(restoreRequests.count(), restores ? 1 : 0);
    }

    void socketIsOpenToTheUserOnly() {
        SingleInstance running(QStringLiteral("Tarabus"), m_folder->path());
        QVERIFY(running.tryToBecomeTheRunningCopy());
        const QFileInfo socket(socketPath());
        QVERIFY(socket.exists());
        const auto othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(socket.permissions() & othersMay, QFileDevice::Permissions());
    }

    void withoutAFolderTheUsersRuntimeFolderIsUsed() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        {
            SingleInstance running(QStringLiteral("Tarabus"));
            QVERIFY(running.tryToBecomeTheRunningCopy());
            QVERIFY(QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.lock"))));
            QVERIFY(QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.socket"))));
        }
        QVERIFY(!QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.lock"))));
        qputenv("XDG_RUNTIME_DIR", previous);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
