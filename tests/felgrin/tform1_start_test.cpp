// TForm1's start checks on the command line Tarabus gives it.
#include "felgrin/tform1.h"
#include "tests/felgrin/recording_report_boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The two texts for a refused start: no folder was given, or the folder holds no log. They are
// compared whole, so each letter and the blank before "!" count.
const QString noParameter = QStringLiteral("Tento plugin nejde samostatně spustit !");
const QString noErrorLog = QStringLiteral("Program neudělal žádnou chybu, takže není co poslat.");

void createFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("21.12.2026 10:00:00 : EInOutError - I/O error 103\r\n");
}

} // namespace

// The folders are made once and shared by all rows, which only read them. Each row builds a new
// form and a new set of boxes.
class TForm1StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startChecks_data();
    void startChecks();

private:
    // Folders for every case: "with log/", "no log/", "Tara bus/" (with a
    // log), "log is a folder/", and the file "prefixErrorLog.txt".
    QString folder(const QString& name) const { return m_root.filePath(name); }

    QTemporaryDir m_root;
};

void TForm1StartTest::initTestCase() {
    // mkpath creates the whole chain, so the last entry yields a folder that is itself named
    // ErrorLog.txt.
    for (const auto* name : {"with log", "no log", "Tara bus", "log is a folder/ErrorLog.txt"}) {
        QVERIFY(QDir().mkpath(folder(QLatin1String(name))));
    }
    createFile(folder(QStringLiteral("with log/ErrorLog.txt")));
    createFile(folder(QStringLiteral("Tara bus/ErrorLog.txt")));
    // Lies in the root beside the folders, for the row that joins "prefix" and the file name.
    createFile(folder(QStringLiteral("prefixErrorLog.txt")));
}

void TForm1StartTest::startChecks_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const auto program = QStringLiteral("felgrin.exe");
    // An empty message stands for a start that succeeds without a box.
    const QString none;
    QTest::newRow("no parameter") << QStringList{program} << noParameter;
    QTest::newRow("empty parameter") << QStringList{program, QString()} << noParameter;
    // The good folder in second place must not make up for the empty first parameter.
    QTest::newRow("empty first parameter, folder second")
        << QStringList{program, QString(), folder("with log/")} << noParameter;
    QTest::newRow("folder with log") << QStringList{program, folder("with log/")} << none;
    QTest::newRow("folder with blanks, passed whole")
        << QStringList{program, folder("Tara bus/")} << none;
    // The second folder has no log, so the start would fail if it were looked at.
    QTest::newRow("further parameters ignored")
        << QStringList{program, folder("with log/"), folder("no log/")} << none;
    QTest::newRow("folder without log") << QStringList{program, folder("no log/")} << noErrorLog;
    // The file name is appended as it is: "with log" becomes "with logErrorLog.txt", which does
    // not exist.
    QTest::newRow("folder without trailing slash")
        << QStringList{program, folder("with log")} << noErrorLog;
    // The same joining the other way round: "prefix" becomes "prefixErrorLog.txt", which exists,
    // so the start succeeds.
    QTest::newRow("name joined without separator")
        << QStringList{program, folder("prefix")} << none;
    QTest::newRow("ErrorLog.txt is a folder")
        << QStringList{program, folder("log is a folder/")} << noErrorLog;
}

void TForm1StartTest::startChecks() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    RecordingMessageBoxes boxes;
    felgrin::TForm1 form(felgrin::builtInMailEndpoints(), boxes);

    // FormCreate must return true exactly when the row expects no message.
    QCOMPARE(form.FormCreate(arguments), message.isEmpty());

    // Even a successful FormCreate leaves the window hidden; showing it is up to the caller.
    QVERIFY(!form.isVisible());
    if (message.isEmpty()) {
        QVERIFY(boxes.shown.isEmpty());
        return;
    }
    QCOMPARE(boxes.shown.size(), 1);
    const auto& box = boxes.shown.first();
    // A refused start is a plain message without an owner window, unlike a failed sending, which
    // is an error box.
    QVERIFY(box.kind == RecordingMessageBoxes::Kind::Message);
    QCOMPARE(box.caption, QStringLiteral("Zpráva"));
    QCOMPARE(box.text, message);
}

QTEST_MAIN(TForm1StartTest)
#include "tform1_start_test.moc"
