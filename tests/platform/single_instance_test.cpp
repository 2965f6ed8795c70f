// The single running copy, with real processes started the way the program
// starts: a later copy makes the running one restore and ends with exit code
// 0; a lock left by a crashed copy is taken over; simultaneous starts leave
// exactly one copy running; the guard's files stay in the user's private
// folders; idle peers of the socket are dropped.
#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using tarabus::platform::SingleInstance;

namespace {

// Upper limit for each wait, in milliseconds. A wait returns as soon as its condition holds, so
// the full time is spent only when something fails.
constexpr int processTimeoutMs = 10000;

// One started copy of the helper and everything it has printed so far.
class Copy {
public:
    // The folder becomes the helper's only argument. The other constructor passes none, which
    // makes the helper look for a folder itself.
    explicit Copy(const QString& folder) { start({folder}); }
    // A copy that finds its folder itself, in `environment`, started in
    // `workingFolder`.
    Copy(const QProcessEnvironment& environment, const QString& workingFolder) {
        // Environment and working folder must be set before start(), because QProcess hands them
        // to the child as it starts.
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(workingFolder);
        start({});
    }
    // A failed check returns from the test at once, so the destructor ends a copy that still runs;
    // otherwise helpers would outlive their test and its folder.
    ~Copy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(processTimeoutMs);
        }
    }

    QProcess& process() { return m_process; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Compares whole lines of the output read so far: "running\nrestore\nrestore\n" holds
    // "restore" twice, while "restore now" would not count. It reads nothing itself, so a count of
    // 0 is only final once the copy has ended.
    int count(const QByteArray& line) const {
        return static_cast<int>(m_output.split('\n').count(line));
    }
    // Waits until the copy has printed `line` `times` times or the time is up.
    bool waitFor(const QByteArray& line, int times = 1) {
        // One deadline covers all rounds of the loop, so a copy that keeps printing other lines
        // cannot stretch the wait.
        const QDeadlineTimer deadline(processTimeoutMs);
        while (count(line) < times && !deadline.hasExpired()) {
            // False means that the time is up or the copy has ended. The count after the loop
            // still decides, since the line may have arrived with the last output. If the line was
            // collected earlier, the loop is not entered at all, so waitFor() also works on an
            // ended copy.
            if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                break;
            }
            m_output += m_process.readAllStandardOutput();
        }
        return count(line) >= times;
    }
    // Waits for the end of a copy that found another one running.
    bool endsWithExitCodeZero() {
        // waitForFinished() returns false for a process whose end was already noticed, so call
        // this while the copy still counts as running. The exit status is checked too, as the exit
        // code means nothing after a crash.
        return m_process.waitForFinished(processTimeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    void start(const QStringList& arguments) {
        m_process.setProgram(QStringLiteral(SINGLE_INSTANCE_HELPER));
        m_process.setArguments(arguments);
        // The helper's error output goes straight to the test's own, so it shows in the log and
        // never mixes with the lines that count() compares.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Connected before the start so that no output is missed. The slot also collects lines
        // while the event loop or waitForFinished() is running, not just inside waitFor(). It
        // keeps `this`, so a Copy must stay at its address.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start();
    }

    QProcess m_process;
    QByteArray m_output;
};

// Closed ends the helper's standard input, on which it leaves its event loop and cleans up; Killed
// gives it no chance to clean up.
enum class Ending { Closed, Killed };

// What XDG_RUNTIME_DIR holds for a copy.
enum class SessionFolder { NotSet, Relative, OpenToOthers, OwnedByAnother, Link };
// What stands where the user's own runtime folder belongs.
enum class OwnFolder { OwnedByAnother, Link, File };

// A user's home, working folder and session runtime folder inside `root`, and
// the environment a copy of that user starts in.
class Installation {
public:
    explicit Installation(const QTemporaryDir& root) : m_root(root.path()) {
        // The session folder starts out private, with mode 0700, so that each SessionFolder case
        // spoils just one property of it. The own folder is not made here: the program has to
        // create it, or a test plants something in its place.
        for (const auto& folder : {home(), workingFolder(), sessionFolder()}) {
            QDir().mkpath(folder);
        }
        ::chmod(QFile::encodeName(sessionFolder()).constData(), 0700);
    }

    QString home() const { return m_root + QStringLiteral("/home"); }
    QString workingFolder() const { return m_root + QStringLiteral("/work"); }
    QString sessionFolder() const { return m_root + QStringLiteral("/runtime"); }
    // The place below HOME where the program is expected to make its folder; the tests look for
    // the lock and the socket there.
    QString ownFolder() const { return home() + QStringLiteral("/.cache/tarabus-runtime"); }
    // Where a planted link of the own folder points.
    QString plantedFolder() const { return m_root + QStringLiteral("/planted"); }

    // Only root may give a folder to another user, so the tests skip those rows for everyone else.
    bool canGiveAway() const { return ::geteuid() == 0; }

    // Besides building the environment this prepares the folders on disk, so call it before the
    // copy starts. HOME is replaced and XDG_RUNTIME_DIR removed first, so that nothing of the
    // tester's own session reaches the copy.
    QProcessEnvironment environmentWith(SessionFolder session) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const auto name = QFile::encodeName(sessionFolder());
        switch (session) {
        case SessionFolder::NotSet:
            return environment;
        case SessionFolder::Relative:
            // A private folder of that name beside the working folder does not count.
            QDir().mkpath(workingFolder() + QStringLiteral("/runtime"));
            // A copy that accepted the relative name would resolve it against its working folder
            // and write to work/runtime, where holdsNoFile(workingFolder()) would find the files.
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("runtime"));
            return environment;
        case SessionFolder::OpenToOthers:
            ::chmod(name.constData(), 0755);
            break;
        // The mode stays 0700; the owner alone is wrong.
        case SessionFolder::OwnedByAnother:
            giveAway(sessionFolder());
            break;
        // The link leads to a folder that is itself private and owned by the user, so being a link
        // is the only reason to refuse it.
        case SessionFolder::Link: {
            const QString link = m_root + QStringLiteral("/runtime-link");
            QFile::link(sessionFolder(), link);
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), link);
            return environment;
        }
        }
        // Reached by the two cases that spoil the session folder itself; the others have returned
        // with their own value.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), sessionFolder());
        return environment;
    }

    // Must run before the first copy starts, or the program would already have made its own folder
    // at that path.
    void plantOwnFolder(OwnFolder own) const {
        // The parent has to exist, since neither renaming nor linking creates missing folders.
        QDir().mkpath(home() + QStringLiteral("/.cache"));
        QDir().mkpath(plantedFolder());
        ::chmod(QFile::encodeName(plantedFolder()).constData(), 0700);
        switch (own) {
        case OwnFolder::OwnedByAnother:
            // The planted folder moves to the own folder's place, changes its owner and gets a
            // link at its old path. This way plantedFolder() leads to the folder under attack in
            // this case too, and one check of it serves all rows.
            QFile::rename(plantedFolder(), ownFolder());
            giveAway(ownFolder());
            QFile::link(ownFolder(), plantedFolder());
            break;
        case OwnFolder::Link:
            // The target belongs to the user and has mode 0700, so only a look at the link itself
            // tells that this is not the user's own folder.
            QFile::link(plantedFolder(), ownFolder());
            break;
        case OwnFolder::File: {
            // An empty file blocks the path, so no folder can be made there.
            QFile file(ownFolder());
            file.open(QIODevice::WriteOnly);
            break;
        }
        }
    }

private:
    // Needs root; callers ask canGiveAway() first and skip the row otherwise.
    static void giveAway(const QString& folder) {
        constexpr uid_t nobody = 65534;
        (void)::chown(QFile::encodeName(folder).constData(), nobody, nobody);
    }

    QString m_root;
};

// lstat() looks at the path itself, so a link to a private folder is not taken for one. The
// permission bits must be exactly 0700: a folder with 0755 fails, and so does one with 0500.
bool isPrivateFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// True when nothing but folders lies in `path` and below.
bool holdsNoFile(const QString& path) {
    // The folder must exist, or the iterator throws. Sockets count as files here, so a stray
    // Tarabus.socket is found as well as a lock; empty subfolders are allowed.
    const std::filesystem::path top(QFile::encodeName(path).toStdString());
    return std::none_of(std::filesystem::recursive_directory_iterator(top),
                        std::filesystem::recursive_directory_iterator(),
                        [](const auto& entry) { return !entry.is_directory(); });
}

} // namespace

// QTest::addColumn() and QFETCH pass these enums through QVariant, which needs them declared as
// meta types, outside any namespace and before their first use.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(SessionFolder)
Q_DECLARE_METATYPE(OwnFolder)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    // Both file names come from the name "Tarabus", which the helper and the tests here pass to
    // SingleInstance; a different name there would need new paths here.
    QString lockPath() const { return m_folder->filePath(QStringLiteral("Tarabus.lock")); }
    QString socketPath() const { return m_folder->filePath(QStringLiteral("Tarabus.socket")); }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // Qt Test calls init() before each test function and again before each data row, so every row
    // starts in an empty folder. Replacing the pointer removes the previous folder.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void secondStartRestoresTheRunningCopyAndEnds() {
        Copy first(m_folder->path());
        // Without this wait the second copy could win the lock and the roles would be swapped.
        QVERIFY(first.waitFor("running"));

        Copy second(m_folder->path());
        QVERIFY(second.endsWithExitCodeZero());
        // The copy has ended by now; its line was collected while its end was awaited.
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
                // kill() cannot be handled by the helper, so its destructors do not run and the
                // files stay.
                previous.process().kill();
            } else {
                // The helper's read() then returns 0, it quits its event loop and the guard is
                // destroyed in the normal way.
                previous.process().closeWriteChannel();
            }
            QVERIFY(previous.process().waitForFinished(processTimeoutMs));
        }
        // A crash leaves the lock and the socket file behind.
        QCOMPARE(QFileInfo::exists(lockPath()), ending == Ending::Killed);
        QCOMPARE(QFileInfo::exists(socketPath()), ending == Ending::Killed);

        // After a kill, this copy has to take over both a left lock and a left socket file. The
        // later copy shows that it really listens again, which "running" alone would not prove.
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
        // Three hours, 10800 seconds, back: a takeover judged by the lock's age would now steal it
        // from a living copy.
        const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
        QVERIFY(lock.setFileTime(longAgo, QFileDevice::FileModificationTime));
        lock.close();

        Copy second(m_folder->path());
        QVERIFY(second.endsWithExitCodeZero());
        QCOMPARE(second.count("running"), 0);
        QVERIFY(first.waitFor("restore"));
    }

    void simultaneousStartsLeaveOneRunningCopy() {
        // Of eight copies started at once, seven must end and the one left must receive seven
        // requests, one from each of them.
        constexpr int starts = 8;
        std::vector<std::unique_ptr<Copy>> copies;
        for (int i = 0; i < starts; ++i) {
            copies.push_back(std::make_unique<Copy>(m_folder->path()));
        }
        const auto ended = [&copies] {
            return static_cast<int>(std::count_if(
                copies.begin(), copies.end(), [](const auto& copy) { return !copy->isRunning(); }));
        };
        // The macro runs the event loop between tries, which lets each QProcess notice its end and
        // collect its last output. The loop below can therefore count lines without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(ended(), starts - 1, processTimeoutMs);

        const auto running = std::find_if(copies.begin(), copies.end(),
                                          [](const auto& copy) { return copy->isRunning(); });
        // If all copies had ended there would be nothing to dereference in the next lines.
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
        // No line end ever comes, so the running copy must hang up without waiting for one.
        QTest::newRow("endless line") << QByteArray(4096, 'r') << false;
    }
    void onlyARestoreLineRequestsRestore() {
        QFETCH(QByteArray, request);
        QFETCH(bool, restores);
        // The guard runs inside the test process here, so that a spy can watch its signal; it is
        // served whenever the test's event loop runs.
        SingleInstance running(QStringLiteral("Tarabus"), m_folder->path());
        QVERIFY(running.tryToBecomeTheRunningCopy());
        QSignalSpy restoreRequests(&running, &SingleInstance::restoreRequested);

        QLocalSocket peer;
        peer.connectToServer(socketPath());
        QVERIFY(peer.waitForConnected(processTimeoutMs));
        // Created before the request is sent, so that the hang-up cannot slip past it.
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
        // All six permission bits of group and others; none of them may be set on the socket.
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
        // The variable is changed in the test's own process, because the guard is created here and
        // not in a helper, and is put back at the end.
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        {
            // Without a folder argument the guard must take the folder from the variable. The
            // inner block destroys it, so that the check after it sees what an orderly end leaves
            // behind.
            SingleInstance running(QStringLiteral("Tarabus"));
            QVERIFY(running.tryToBecomeTheRunningCopy());
            QVERIFY(QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.lock"))));
            QVERIFY(QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.socket"))));
        }
        QVERIFY(!QFileInfo::exists(runtime.filePath(QStringLiteral("Tarabus.lock"))));
        qputenv("XDG_RUNTIME_DIR", previous);
    }

    // Without a private session folder the guard's files go to a private
    // folder in the user's home, never to the working folder or elsewhere.
    void withoutAPrivateSessionFolderTheUsersOwnFolderIsUsed_data() {
        QTest::addColumn<SessionFolder>("session");
        QTest::newRow("not set") << SessionFolder::NotSet;
        QTest::newRow("relative") << SessionFolder::Relative;
        QTest::newRow("open to others") << SessionFolder::OpenToOthers;
        QTest::newRow("owned by another user") << SessionFolder::OwnedByAnother;
        QTest::newRow("a link") << SessionFolder::Link;
    }
    void withoutAPrivateSessionFolderTheUsersOwnFolderIsUsed() {
        QFETCH(SessionFolder, session);
        Installation user(*m_folder);
        if (session == SessionFolder::OwnedByAnother && !user.canGiveAway()) {
            QSKIP("giving a folder to another user needs root");
        }
        const auto environment = user.environmentWith(session);

        Copy first(environment, user.workingFolder());
        QVERIFY(first.waitFor("running"));
        QVERIFY(QFileInfo::exists(user.ownFolder() + QStringLiteral("/Tarabus.lock")));
        QVERIFY(QFileInfo::exists(user.ownFolder() + QStringLiteral("/Tarabus.socket")));
        // Nothing in the test made this folder, so its owner and mode are the program's own doing.
        QVERIFY(isPrivateFolder(user.ownFolder()));
        QVERIFY(holdsNoFile(user.workingFolder()));
        QVERIFY(holdsNoFile(user.sessionFolder()));

        // The second copy has to arrive at the same folder by itself; otherwise it would print
        // "running" instead of reaching the first.
        Copy second(environment, user.workingFolder());
        QVERIFY(second.endsWithExitCodeZero());
        QVERIFY(second.waitFor("delivered"));
        QVERIFY(first.waitFor("restore"));
    }

    void ownFolderOpenToOthersIsClosedBeforeUse() {
        Installation user(*m_folder);
        QVERIFY(QDir().mkpath(user.ownFolder()));
        // The folder belongs to the user, so the program can correct its mode, unlike the planted
        // ones further down, which it must refuse.
        QVERIFY(::chmod(QFile::encodeName(user.ownFolder()).constData(), 0755) == 0);

        Copy first(user.environmentWith(SessionFolder::NotSet), user.workingFolder());
        QVERIFY(first.waitFor("running"));
        QVERIFY(isPrivateFolder(user.ownFolder()));
        QVERIFY(QFileInfo::exists(user.ownFolder() + QStringLiteral("/Tarabus.lock")));
    }

    // An own folder that someone else has put in its place is not used; the
    // program then runs without the guard rather than put its files anywhere
    // else.
    void withoutAnyPrivateFolderEveryCopyRunsAndNothingIsWritten_data() {
        QTest::addColumn<OwnFolder>("own");
        QTest::newRow("owned by another user") << OwnFolder::OwnedByAnother;
        QTest::newRow("a link") << OwnFolder::Link;
        QTest::newRow("a file") << OwnFolder::File;
    }
    void withoutAnyPrivateFolderEveryCopyRunsAndNothingIsWritten() {
        QFETCH(OwnFolder, own);
        Installation user(*m_folder);
        if (own == OwnFolder::OwnedByAnother && !user.canGiveAway()) {
            QSKIP("giving a folder to another user needs root");
        }
        // Together with the missing session folder this leaves the program no place for its files.
        user.plantOwnFolder(own);
        const auto environment = user.environmentWith(SessionFolder::NotSet);

        Copy first(environment, user.workingFolder());
        QVERIFY(first.waitFor("running"));
        Copy second(environment, user.workingFolder());
        // Without a lock the second copy cannot know of the first, so it runs as well instead of
        // ending with "delivered".
        QVERIFY(second.waitFor("running"));
        QVERIFY(holdsNoFile(user.workingFolder()));
        QVERIFY(holdsNoFile(user.plantedFolder()));
    }

    // Peers that connect and send nothing, or stop halfway through a
    // request, are dropped; a later copy still gets through.
    void idlePeersAreDropped() {
        SingleInstance running(QStringLiteral("Tarabus"), m_folder->path());
        QVERIFY(running.tryToBecomeTheRunningCopy());
        QSignalSpy restoreRequests(&running, &SingleInstance::restoreRequested);

        constexpr int idlePeers = 60;
        std::vector<std::unique_ptr<QLocalSocket>> peers;
        for (int i = 0; i < idlePeers; ++i) {
            peers.push_back(std::make_unique<QLocalSocket>());
            peers.back()->connectToServer(socketPath());
            // The running copy takes each connection off the backlog.
            QTRY_COMPARE_WITH_TIMEOUT(peers.back()->state(), QLocalSocket::ConnectedState,
                                      processTimeoutMs);
        }
        // The word lacks its line end, so it is half a request: dropping this peer must not count
        // as a restore.
        peers.front()->write("restore");
        const auto connected = [&peers] {
            return std::count_if(peers.begin(), peers.end(), [](const auto& peer) {
                return peer->state() == QLocalSocket::ConnectedState;
            });
        };
        // All 60 peers must be gone within the time limit although none of them hangs up itself.
        QTRY_COMPARE_WITH_TIMEOUT(connected(), 0, processTimeoutMs);
        QCOMPARE(restoreRequests.count(), 0);

        Copy later(m_folder->path());
        QVERIFY(later.endsWithExitCodeZero());
        QVERIFY(later.waitFor("delivered"));
        // The guard lives in this process and its signal may still be waiting for the event loop
        // when the later copy has ended, so the count is awaited.
        QTRY_COMPARE_WITH_TIMEOUT(restoreRequests.count(), 1, processTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
