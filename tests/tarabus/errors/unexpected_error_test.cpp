// Errors that escape a handler: one record each in ErrorLog.txt, the warning
// sound, the message box, and the program goes on.
#include "core/cp1250.h"
#include "core/file_locked_error.h"
#include "core/in_out_error.h"
#include "core/program_error.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <stdexcept>

using tarabus::testing::MainWindowHarness;

namespace {

// Throws exceptions inside window().guard() and checks what each one leaves behind: a record in
// ErrorLog.txt, a sound and a message box that begins with kMessage. A record is the stamp, " : ",
// the exception's class, " - ", its message and CRLF, compared byte for byte. The stamp comes from
// the harness's clock, which starts at the time in kStamp and moves only when a test sets it.
// init() creates the window without starting a session, as guard() works without one.
const QString kMessage =
    QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, pošlete prosím "
                   "tyto chyby autorovi pomocí pluginu Poslání chyb.");

// Another program that holds a write lock on the file until it is told to stop.
class LockHolder {
public:
    // A separate process is needed because these POSIX locks never conflict within one process.
    // Mode 'ab' gives the write access that an exclusive lock requires and leaves the contents
    // alone. "locked" is printed only after the lock is taken, so waiting for output also waits
    // for the lock, for at most ten seconds. python3 must be on the path.
    explicit LockHolder(const QString& path) {
        m_process.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                                    QStringLiteral("import fcntl,sys\n"
                                                                   "f=open(sys.argv[1],'ab')\n"
                                                                   "fcntl.lockf(f,fcntl.LOCK_EX)\n"
                                                                   "print('locked',flush=True)\n"
                                                                   "sys.stdin.read()\n"),
                                                    path});
        m_process.waitForReadyRead(10000);
    }
    // Closing the channel ends the script's stdin.read(), the process exits and the system drops
    // its lock. Waiting for the exit lets the caller use the file straight afterwards.
    ~LockHolder() {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    // readAll() consumes the output, so only the first call can return true. It is false if
    // python3 did not start or did not report in time.
    bool holdsTheLock() { return m_process.readAll().startsWith("locked"); }

private:
    QProcess m_process;
};

// The date as the regional short format writes it; the tests run under the C
// locale, whatever that format is.
QByteArray shortDate(const QDate& date) {
    // The format differs between machines, so the expected date is computed here and not written
    // out.
    return QLocale::system().toString(date, QLocale::ShortFormat).toLatin1();
}

const QByteArray kStamp = shortDate(QDate(2024, 12, 20)) + " 11:42:05";

} // namespace

class UnexpectedErrorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    QByteArray errorLog() const { return h->installation.read(QStringLiteral("ErrorLog.txt")); }

private slots:
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
    }
    void cleanup() { h.reset(); }

    // A data column cannot hold an exception to throw, so kind selects one inside the test.
    void recordsTheErrorThenSoundsAndTells_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("expectedTail");
        QTest::newRow("file error") << 0 << QByteArray(" : EInOutError - File not open\r\n");
        // The separator stays even when nothing follows it.
        QTest::newRow("empty message") << 1 << QByteArray(" : std::runtime_error - \r\n");
        // The message's own line break is kept and the record's is added, so this record ends in
        // two CRLFs. The letters are Windows-1250 bytes.
        QTest::newRow("czech message")
            << 2
            << QByteArray::fromStdString(" : std::runtime_error - " +
                                         tarabus::cp1250::literal("Chyba: řádek\r\n") + "\r\n");
        // The length is given because a plain C string would end at the first NUL: 18 bytes up to
        // the message, 4 of message and 2 of line end make 24.
        QTest::newRow("message with NUL bytes")
            << 3 << QByteArray(" : ProgramError - a\0b\0\r\n", 24);
    }
    void recordsTheErrorThenSoundsAndTells() {
        QFETCH(int, kind);
        QFETCH(QByteArray, expectedTail);
        h->window().guard([kind] {
            if (kind == 0) {
                throw tarabus::EInOutError(103);
            }
            if (kind == 3) {
                // The length 4 keeps both NULs in the message.
                throw tarabus::ProgramError(std::string("a\0b\0", 4));
            }
            // Kinds 1 and 2 end up here, with an empty message and the Czech one.
            throw std::runtime_error(kind == 1 ? "" : tarabus::cp1250::literal("Chyba: řádek\r\n"));
        });
        // The whole file is compared, so a second record or a stray byte would fail too.
        QCOMPARE(errorLog(), kStamp + expectedTail);
        QCOMPARE(h->sounds.paths(),
                 QStringList{h->installation.path(QStringLiteral("zvuky/pozor.wav"))});
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text, kMessage);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Tarabus"));
        QCOMPARE(h->boxes.shown[0].icon, tarabus::platform::MessageIcon::None);
    }

    void twoErrorsGiveTwoRecordsInOrder() {
        h->window().guard([] { throw std::runtime_error("first"); });
        // One second on, the stamps differ (11:42:05 and 11:42:06), so the order in the file can
        // be told from them as well.
        h->clock.setNow(h->clock.now().addSecs(1));
        // The record has to name the class actually thrown, not a base such as std::logic_error.
        h->window().guard([] { throw std::out_of_range("second"); });
        QCOMPARE(errorLog(), kStamp + " : std::runtime_error - first\r\n" +
                                 shortDate(QDate(2024, 12, 20)) +
                                 " 11:42:06 : std::out_of_range - second\r\n");
        QCOMPARE(h->boxes.shown.size(), std::size_t{2});
    }

    void atMidnightTheTimeIsLeftOut() {
        // At exactly 0:00:00 the stamp is the date alone, followed directly by " : ".
        h->clock.setNow(QDateTime(QDate(2024, 12, 21), QTime(0, 0)));
        h->window().guard([] { throw std::runtime_error("x"); });
        QCOMPARE(errorLog(), shortDate(QDate(2024, 12, 21)) + " : std::runtime_error - x\r\n");
    }

    // A settings file that another copy keeps locked: the box says so after
    // the request, and the record keeps the same Czech text.
    void aFileLockedByAnotherCopyIsNamedInTheMessage() {
        h->window().guard([] { throw tarabus::EFileLocked("tarabus.ini"); });
        const QString cause = QStringLiteral("Soubor tarabus.ini právě upravuje jiná kopie "
                                             "programu. Zkuste to prosím za chvíli znovu.");
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        // The cause follows the usual request after a blank line.
        QCOMPARE(h->boxes.shown[0].text, kMessage + QStringLiteral("\n\n") + cause);
        QCOMPARE(errorLog(),
                 kStamp + " : EFileLocked - " +
                     QByteArray::fromStdString(tarabus::cp1250::literal(cause.toStdString())) +
                     "\r\n");
    }

    // A writer that keeps the log locked past the bounded wait, as a hung
    // one would, costs the record written meanwhile.
    void aLockedLogLosesOnlyThatRecord() {
        // This record is written before the lock, to show that the failed attempt leaves earlier
        // ones intact.
        h->window().guard([] { throw std::runtime_error("kept"); });
        {
            LockHolder felgrin(h->installation.path(QStringLiteral("ErrorLog.txt")));
            // Without this check, a holder that never got the lock would make the test fail later
            // with a misleading "lost" record.
            QVERIFY(felgrin.holdsTheLock());
            h->window().guard([] { throw std::runtime_error("lost"); });
        }
        // The inner block has ended, so the lock is released before the log is read.
        QCOMPARE(errorLog(), kStamp + " : std::runtime_error - kept\r\n");
        // The lost record costs neither its box nor its sound.
        QCOMPARE(h->boxes.shown.size(), std::size_t{2});
        QCOMPARE(h->sounds.played.size(), std::size_t{2});
    }

    void anUnwritableLogLosesOnlyThatRecord() {
        // A folder under the log's name makes opening it for writing fail even for root, whom file
        // permissions would not stop.
        QDir(h->installation.folder()).mkdir(QStringLiteral("ErrorLog.txt"));
        h->window().guard([] { throw std::runtime_error("lost"); });
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        // Nothing is thrown, so the count of boxes has to stay at one.
        h->window().guard([] {}); // the program goes on
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
    }
};

// Supplies main() with the application object the window needs; the .moc include below belongs to
// the Q_OBJECT class above.
QTEST_MAIN(UnexpectedErrorTest)
#include "unexpected_error_test.moc"
