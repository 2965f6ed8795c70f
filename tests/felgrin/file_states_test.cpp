// Felgrin's two files, felgrin.ini and the error log it sends, in every bad
// state: the settings fall back to the built-in endpoints and the log is
// refused with a reason, never waited for, never a crash.
#include "felgrin/error_report.h"
#include "felgrin/mail_endpoints.h"
#include "tests/core/bad_file_states.h"
#include "tests/core/permissions_enforced.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using tarabus::testing::BadFileState;
using tarabus::testing::PermissionsEnforced;

namespace {

// Both tests follow one path: writeGood puts a sound file into a new temporary folder,
// putInBadState turns it into the state of the data row, and only then does the loader under test
// read it. The rows come from addStates, so a state added to kBadFileStates reaches both tests.
// What each state should lead to is decided inside the test, by comparing the enum value.
constexpr auto kPortOverride = 2525;

// Gives an empty path when the file cannot be opened or is written only in part. The QFile closes
// on return, so the content is on its way to disk before the caller damages the file.
QString writeGood(const QTemporaryDir& folder, const char* name, const QByteArray& content) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        return {};
    }
    return path;
}

} // namespace

class FelgrinFileStatesTest : public QObject {
    Q_OBJECT

    static void addStates() {
        // The state travels as an int, and both tests cast it back to BadFileState.
        QTest::addColumn<int>("state");
        for (BadFileState state : tarabus::testing::kBadFileStates) {
            QTest::addRow("%s", tarabus::testing::badFileStateName(state))
                << static_cast<int>(state);
        }
    }

private slots:
    void settingsFallBackToTheBuiltInEndpoints_data() { addStates(); }

    // A link is followed (the installation may link its files on purpose),
    // so its good content overrides the port; a cut port line is no value.
    void settingsFallBackToTheBuiltInEndpoints() {
        QFETCH(int, state);
        QTemporaryDir folder;
        const QString path = writeGood(folder, "felgrin.ini", "[Posta]\r\nPort=2525\r\n");
        QVERIFY(tarabus::testing::putInBadState(QFile::encodeName(path).toStdString(),
                                                static_cast<BadFileState>(state)));
        // Created only for the Unreadable row and after the state is set; being declared at
        // function level, it lives on through the load below.
        std::optional<PermissionsEnforced> enforced;
        if (static_cast<BadFileState>(state) == BadFileState::Unreadable) {
            enforced.emplace();
        }
        const felgrin::MailEndpoints loaded = felgrin::loadMailEndpoints(path);
        felgrin::MailEndpoints expected = felgrin::builtInMailEndpoints();
        const auto bad = static_cast<BadFileState>(state);
        // The whole endpoints are compared, so in the other rows a port of 2525 would fail, as
        // would any field that strays from the built-in ones.
        if (bad == BadFileState::Link) {
            expected.port = kPortOverride;
        }
        QCOMPARE(loaded, expected);
    }

    void theErrorLogIsSentOrRefusedWithItsReason_data() { addStates(); }

    void theErrorLogIsSentOrRefusedWithItsReason() {
        QFETCH(int, state);
        QTemporaryDir folder;
        const QByteArray good = "3.1.2027 12:00:00 : EInOutError - File access denied\r\n";
        const QString path = writeGood(folder, "ErrorLog.txt", good);
        const auto bad = static_cast<BadFileState>(state);
        QVERIFY(tarabus::testing::putInBadState(QFile::encodeName(path).toStdString(), bad));
        std::optional<PermissionsEnforced> enforced;
        if (bad == BadFileState::Unreadable) {
            enforced.emplace();
        }
        QString error;
        const std::optional<QByteArray> log = felgrin::readErrorLog(path, error);
        // States not listed here must still give a log, even when its content is damaged; the
        // error text counts only for a refusal.
        const bool refused = bad == BadFileState::Missing || bad == BadFileState::Unreadable ||
                             bad == BadFileState::Folder || bad == BadFileState::Fifo;
        QCOMPARE(log.has_value(), !refused);
        if (refused) {
            QVERIFY2(error.contains(QStringLiteral("ErrorLog.txt")), qPrintable(error));
        } else if (bad == BadFileState::Link) {
            QCOMPARE(*log, good);
        } else if (bad == BadFileState::Binary10MB) {
            // 10485760 bytes: a large log must come back whole, not cut at some limit.
            QCOMPARE(log->size(), 10 * 1024 * 1024);
        }
    }
};

QTEST_MAIN(FelgrinFileStatesTest)
#include "file_states_test.moc"
