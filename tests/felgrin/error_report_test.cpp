// Felgrin's reading of the error log: only a regular file, at once, and no
// link but the installation's own.
#include "felgrin/error_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheWholeLog();
    void aPipeOrAFolderIsRefusedAtOnce_data();
    void aPipeOrAFolderIsRefusedAtOnce();
    void followsTheInstallationsLinkButNoFurther();

private:
    // The file is closed, and so flushed, when this returns; a test can read the path straight
    // afterwards.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

void ErrorReportTest::readsTheWholeLog() {
    QTemporaryDir folder;
    // The NUL is joined as a single char. Inside the literal it would end the array early, and
    // "\02" would be read as one octal escape. The whole log must come back, past the NUL.
    const QByteArray log = QByteArray("24.5.2002 14:03:27 : EConvertError - '1") + '\0' +
                           "2' is not a valid integer value\r\n";
    write(folder.filePath(QStringLiteral("ErrorLog.txt")), log);
    QString error;
    QCOMPARE(felgrin::readErrorLog(folder.filePath(QStringLiteral("ErrorLog.txt")), error), log);
    QVERIFY(error.isEmpty());
}

void ErrorReportTest::aPipeOrAFolderIsRefusedAtOnce_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("named pipe") << true;
    QTest::newRow("folder") << false;
}

// Opening a pipe for reading normally blocks until a writer comes, and none ever does here, so a
// plain open would hang the test. The folder carries the log's own name.
void ErrorReportTest::aPipeOrAFolderIsRefusedAtOnce() {
    QFETCH(bool, pipe);
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("ErrorLog.txt"));
    QVERIFY(pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0
                 : QDir(folder.path()).mkdir(QStringLiteral("ErrorLog.txt")));
    QString error;
    QVERIFY(!felgrin::readErrorLog(path, error));
    QVERIFY2(error.contains(QStringLiteral("ErrorLog.txt")), qPrintable(error));
}

void ErrorReportTest::followsTheInstallationsLinkButNoFurther() {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("data"));
    const auto log = folder.filePath(QStringLiteral("ErrorLog.txt"));
    // The target is relative to the folder of the link. It does not exist yet; the write below
    // creates it.
    QVERIFY(QFile::link(QStringLiteral("data/ErrorLog.txt"), log));
    write(folder.filePath(QStringLiteral("data/ErrorLog.txt")), "record\r\n");
    QString error;
    QCOMPARE(felgrin::readErrorLog(log, error), QByteArray("record\r\n"));

    // A link planted among the shared data would mail a private file.
    write(folder.filePath(QStringLiteral("private")), "secret\r\n");
    // The old file has to go first, since QFile::link does not replace an existing name. The chain
    // is then ErrorLog.txt to data/ErrorLog.txt to private, and the second step must be refused.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data/ErrorLog.txt"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("private")),
                        folder.filePath(QStringLiteral("data/ErrorLog.txt"))));
    QVERIFY(!felgrin::readErrorLog(log, error));
}

QTEST_GUILESS_MAIN(ErrorReportTest)
#include "error_report_test.moc"
