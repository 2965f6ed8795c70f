// felgrin.ini over the built-in endpoints.
#include "felgrin/mail_endpoints.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Lets the struct travel in a test data column and come back through QFETCH.
Q_DECLARE_METATYPE(felgrin::MailEndpoints)

namespace felgrin {

// QCOMPARE finds this through the struct's namespace and prints both sides with it on a mismatch.
// The caller owns the returned array and frees it.
char* toString(const MailEndpoints& e) {
    return QTest::toString(QStringLiteral("%1:%2 from %3 to %4, time-outs %5 s / %6 s")
                               .arg(e.server)
                               .arg(e.port)
                               .arg(e.sender, e.recipient)
                               .arg(e.connectTimeoutSeconds)
                               .arg(e.responseTimeoutSeconds));
}

} // namespace felgrin

namespace {

// Gives the built-in endpoints with one change, so a row names only the field its ini sets and the
// rest follows the defaults. Lambdas without captures convert to the plain function pointer.
felgrin::MailEndpoints builtInWith(void (*change)(felgrin::MailEndpoints&)) {
    auto endpoints = felgrin::builtInMailEndpoints();
    change(endpoints);
    return endpoints;
}

} // namespace

class MailEndpointsTest : public QObject {
    Q_OBJECT

private slots:
    void builtInValues();
    void iniOverrides_data();
    void iniOverrides();
    void aPipeInPlaceOfTheIniIsNeverWaitedFor();
};

// The server, port and mailboxes must equal the values of the FELGRIN_TEST_ macros. The time-outs
// need only be positive, so their defaults may change without touching this test.
void MailEndpointsTest::builtInValues() {
    const auto endpoints = felgrin::builtInMailEndpoints();
    QCOMPARE(endpoints.server, QStringLiteral(FELGRIN_TEST_SERVER));
    QCOMPARE(endpoints.port, FELGRIN_TEST_PORT);
    QCOMPARE(endpoints.sender, QStringLiteral(FELGRIN_TEST_SENDER));
    QCOMPARE(endpoints.recipient, QStringLiteral(FELGRIN_TEST_RECIPIENT));
    QVERIFY(endpoints.connectTimeoutSeconds > 0);
    QVERIFY(endpoints.responseTimeoutSeconds > 0);
}

void MailEndpointsTest::iniOverrides_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<felgrin::MailEndpoints>("expected");
    const auto builtIn = felgrin::builtInMailEndpoints();
    // A default QByteArray is null, which tells iniOverrides to create no file at all. The next
    // row's "\n" is not null and gives a file without keys.
    QTest::newRow("no file") << QByteArray() << builtIn;
    QTest::newRow("empty file") << QByteArray("\n") << builtIn;
    // Each key has a value of its own, so a mix-up shows: LimitSpojeni=5 must land in the
    // connection time-out and LimitOdpovedi=7 in the response time-out, the last two fields.
    QTest::newRow("every key") << QByteArray("[Posta]\nServer=mail.example.org\nPort=2525\n"
                                             "Odesilatel=hlaseni@example.org\n"
                                             "Prijemce=autor@example.org\n"
                                             "LimitSpojeni=5\nLimitOdpovedi=7\n")
                               << felgrin::MailEndpoints{
                                      "mail.example.org",  2525, "hlaseni@example.org",
                                      "autor@example.org", 5,    7};
    QTest::newRow("keys outside [Posta]")
        << QByteArray("Server=x.example.org\nPort=2525\n") << builtIn;
    QTest::newRow("highest port") << QByteArray("[Posta]\nPort=65535\n")
                                  << builtInWith([](auto& e) { e.port = 65535; });
    QTest::newRow("IPv6 server") << QByteArray("[Posta]\nServer=::1\n")
                                 << builtInWith([](auto& e) { e.server = "::1"; });
    // Unusable values keep the built-in ones.
    QTest::newRow("port not a number") << QByteArray("[Posta]\nPort=abc\n") << builtIn;
    QTest::newRow("port 0") << QByteArray("[Posta]\nPort=0\n") << builtIn;
    // One above the highest valid port. Narrowed to 16 bits, 65536 would become 0, so the range
    // has to be checked on the wider number.
    QTest::newRow("port above 65535") << QByteArray("[Posta]\nPort=65536\n") << builtIn;
    QTest::newRow("empty server") << QByteArray("[Posta]\nServer=\n") << builtIn;
    // The value is refused as a whole, not cut at the slash to leave a usable host name.
    QTest::newRow("server with a path")
        << QByteArray("[Posta]\nServer=evil.example/x\n") << builtIn;
    QTest::newRow("mailbox without @") << QByteArray("[Posta]\nPrijemce=autor\n") << builtIn;
    QTest::newRow("mailbox with a blank")
        << QByteArray("[Posta]\nOdesilatel=a b@example.org\n") << builtIn;
    // The doubled backslashes put the escapes \r\n into the file as text. Once turned into a real
    // line break they would start a further header line in the mail.
    QTest::newRow("mailbox with a line break")
        << QByteArray("[Posta]\nPrijemce=\"a@example.org\\r\\nBcc: b@example.org\"\n") << builtIn;
    QTest::newRow("mailbox with angle brackets")
        << QByteArray("[Posta]\nPrijemce=<a@example.org>\n") << builtIn;
    QTest::newRow("time-out 0") << QByteArray("[Posta]\nLimitOdpovedi=0\n") << builtIn;
    // The limit is 3600 seconds; tform1_send_test.cpp sets exactly that value.
    QTest::newRow("time-out above an hour")
        << QByteArray("[Posta]\nLimitSpojeni=3601\n") << builtIn;
}

void MailEndpointsTest::iniOverrides() {
    QFETCH(QByteArray, ini);
    QFETCH(felgrin::MailEndpoints, expected);
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("felgrin.ini"));
    // Tests for null, not for empty: only the "no file" row leaves the path absent.
    if (!ini.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    QCOMPARE(felgrin::loadMailEndpoints(path), expected);
}

void MailEndpointsTest::aPipeInPlaceOfTheIniIsNeverWaitedFor() {
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("felgrin.ini"));
    // The pipe has no writer, so a blocking open for reading would not return. The loader must
    // fall back to the built-in values instead.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(felgrin::loadMailEndpoints(path), felgrin::builtInMailEndpoints());
}

QTEST_GUILESS_MAIN(MailEndpointsTest)
#include "mail_endpoints_test.moc"
