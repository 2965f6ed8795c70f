// TForm1 sending error reports to a real SMTP server: what arrives, and how
// failures leave the window.
#include "felgrin/curl_library.h"
#include "felgrin/tform1.h"
#include "tests/felgrin/felgrin_installation.h"
#include "tests/felgrin/recording_report_boxes.h"
#include "tests/felgrin/smtp_peer_process.h"

#include <QDir>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// An error log as Tarabus writes it: code page 1250 with CR LF. The second
// record's message is "Příliš žluťoučký kůň úpěl", bytes above 127 that are
// not UTF-8 and must arrive untouched.
const QByteArray errorLogBytes =
    "21.12.2026 10:00:00 : EConvertError - 'abc' is not a valid integer value\r\n"
    "21.12.2026 10:05:00 : EInOutError - P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 "
    "\xFAp\xECl\r\n";

// A window over a temporary installation, with its message boxes recorded.
struct SendingWindow {
    explicit SendingWindow(const felgrin::MailEndpoints& endpoints) : form(endpoints, boxes) {}

    // FormCreate gets its arguments like a command line, the program name first and the
    // installation folder second. When it refuses them the window is never shown, and the caller's
    // QVERIFY ends the test.
    bool start(const TestInstallation& installation) {
        if (!form.FormCreate({QStringLiteral("felgrin.exe"), installation.programFolder()})) {
            return false;
        }
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }
    // Memo and button are found by their object names, so renaming either in the form makes the
    // lookup return null here.
    QPlainTextEdit* memo() { return form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    QPushButton* button() { return form.findChild<QPushButton*>(QStringLiteral("Button1")); }

    // Must stay declared before the form: members are built in this order and destroyed in
    // reverse, so the boxes exist before the form receives them and are still there while it is
    // torn down.
    RecordingMessageBoxes boxes;
    felgrin::TForm1 form;
};

// Types like a user: one key event a character, Enter between lines.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else {
            // A letter such as "ř" (U+0159) does not fit into a Latin-1 char, so it travels as the
            // text of the event and the key code stays unknown.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The log travels in base64 because a JSON string holds Unicode text and could not carry code page
// 1250 bytes unchanged.
QByteArray attachmentBytes(const QJsonObject& attachment) {
    return QByteArray::fromBase64(
        attachment.value(QStringLiteral("data_base64")).toString().toLatin1());
}

// A missing field or one that is not a string reads as empty, so a comparison with a real text
// fails cleanly.
QString field(const QJsonObject& mail, const char* name) {
    return mail.value(QLatin1String(name)).toString();
}

// A sent report is confirmed in Czech over the window.
void checkConfirmation(const RecordingMessageBoxes::Shown& box, QWidget& form) {
    // A failed check returns from this helper only; the test is marked as failed, but its caller
    // runs on.
    QVERIFY(box.kind == RecordingMessageBoxes::Kind::Information);
    QCOMPARE(box.owner, &form);
    QCOMPARE(box.caption, QStringLiteral("Poslání chyb"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Chyby byly odeslány autorovi.")),
             qPrintable(box.text));
}

} // namespace

// Sends through a real server and waits, with events running, for the end.
#define PRESS_AND_WAIT(window)                                                                     \
    do {                                                                                           \
        QTest::mouseClick((window).button(), Qt::LeftButton);                                      \
        QVERIFY2(!(window).button()->isEnabled(), "the button must stay off while sending");       \
        QTRY_VERIFY_WITH_TIMEOUT((window).button()->isEnabled(), 30000);                           \
    } while (false)

// Each test builds its own installation and window, and a server where it needs one, so no mail,
// box or log passes from one test to the next. The order within a test matters: the server comes
// first because its port goes into the endpoints, and the error log is written before the window
// starts.
class TForm1SendTest : public QObject {
    Q_OBJECT

private slots:
    void mailCarriesNoteAndLog_data();
    void mailCarriesNoteAndLog();
    void secondPressSendsTheLogAsItIsThen();
    void failureShowsErrorAndLeavesWindowUsable_data();
    void failureShowsErrorAndLeavesWindowUsable();
    void closingWhileSendingStopsTheTransfer();
    void aReportThatCannotBeSentIsSavedForAMail();
    void cancellingTheSaveWritesNothing();

private:
    // Lives as long as the test object, so it is there before the first window and still there
    // after the last.
    felgrin::CurlLibrary m_curl;
};

void TForm1SendTest::mailCarriesNoteAndLog_data() {
    QTest::addColumn<QString>("note");
    QTest::newRow("Czech note") << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy.");
    // Without a note the mail must still go out, with an empty text and the log attached.
    QTest::newRow("empty note") << QString();
    QTest::newRow("several lines") << QStringLiteral("Dobrý den,\n\nchyba při čtení.\nDěkuji");
    // In SMTP a line holding just a dot ends the mail. Unless it is escaped or encoded on the way,
    // the server would stop after "před" and lose "za" and the attachment.
    QTest::newRow("line of a single dot") << QStringLiteral("před\n.\nza");
}

void TForm1SendTest::mailCarriesNoteAndLog() {
    QFETCH(QString, note);
    SmtpPeerProcess peer;
    QVERIFY(peer.start(QStringLiteral("accept")));
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    SendingWindow window(installation.endpointsFor(peer.port()));
    QVERIFY(window.start(installation));
    type(window.memo(), note);
    // Checked before sending, so that a lost key event is not mistaken for a fault in the mail.
    QCOMPARE(window.memo()->toPlainText(), note);

    PRESS_AND_WAIT(window);

    QCOMPARE(window.boxes.shown.size(), 1);
    checkConfirmation(window.boxes.shown.first(), window.form);
    const auto mails = peer.mails();
    QCOMPARE(mails.size(), 1);
    const auto& mail = mails.first();
    QCOMPARE(field(mail, "subject"), QStringLiteral("Poslání chyb"));
    // The subject is looked at twice: decoded it must be the Czech text, while raw it must start
    // with the "=?" of an encoded word, since the "á" has no place in an ASCII header.
    QVERIFY2(field(mail, "raw_subject").startsWith(QLatin1String("=?")),
             "subject is an encoded word");
    QCOMPARE(field(mail, "x_priority"), QStringLiteral("4"));
    // The envelope decides where a server delivers; the From and To headers are only what the
    // reader sees. They can differ, so both are checked.
    QCOMPARE(field(mail, "envelope_from"), QStringLiteral(FELGRIN_TEST_SENDER));
    QCOMPARE(mail.value(QStringLiteral("envelope_to")).toArray(),
             QJsonArray{QStringLiteral(FELGRIN_TEST_RECIPIENT)});
    QVERIFY(field(mail, "from").contains(QStringLiteral(FELGRIN_TEST_SENDER)));
    QVERIFY(field(mail, "to").contains(QStringLiteral(FELGRIN_TEST_RECIPIENT)));
    // isNull() is true for a JSON null but not for a missing key, so the server's summary has to
    // list these three names with the value null.
    for (const auto* absent : {"cc", "bcc", "read_receipt"}) {
        QVERIFY2(mail.value(QLatin1String(absent)).isNull(), absent);
    }
    QVERIFY(!field(mail, "date").isEmpty());
    QVERIFY(field(mail, "message_id").startsWith(QLatin1Char('<')));
    QVERIFY2(mail.value(QStringLiteral("seven_bit")).toBool(), "every byte of the mail is ASCII");

    QCOMPARE(field(mail, "text_charset"), QStringLiteral("utf-8"));
    // Mail lines end in CR LF and the memo's in LF. Dropping each CR makes "Dobrý den,\r\n\r\n"
    // equal to the typed "Dobrý den,\n\n"; trimming allows for a line end added after the text.
    QCOMPARE(field(mail, "text").remove(QLatin1Char('\r')).trimmed(), note.trimmed());
    const auto attachments = mail.value(QStringLiteral("attachments")).toArray();
    QCOMPARE(attachments.size(), 1);
    const auto attachment = attachments.first().toObject();
    QCOMPARE(field(attachment, "filename"), QStringLiteral("ErrorLog.txt"));
    // The charset only tells the reader how to show the log. The bytes themselves must not be
    // converted, which the comparison with errorLogBytes proves.
    QCOMPARE(field(attachment, "charset"), QStringLiteral("windows-1250"));
    QCOMPARE(field(attachment, "transfer_encoding"), QStringLiteral("base64"));
    QCOMPARE(attachmentBytes(attachment), errorLogBytes);

    // One QUIT means the session was ended in order and not just dropped. Sending must also leave
    // the note in the memo and the log on disk as they were.
    QCOMPARE(peer.quitCount(), 1);
    QCOMPARE(window.memo()->toPlainText(), note);
    QCOMPARE(installation.errorLog(), errorLogBytes);
}

void TForm1SendTest::secondPressSendsTheLogAsItIsThen() {
    SmtpPeerProcess peer;
    QVERIFY(peer.start(QStringLiteral("accept")));
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    SendingWindow window(installation.endpointsFor(peer.port()));
    QVERIFY(window.start(installation));

    PRESS_AND_WAIT(window);
    const QByteArray newRecord = "21.12.2026 11:00:00 : TMPEGError - Can't load MPEG library\r\n";
    // The log grows while the window stays open. A log read once at the start and kept would send
    // the old bytes again and fail at the second mail.
    installation.appendToErrorLog(newRecord);
    PRESS_AND_WAIT(window);

    QCOMPARE(window.boxes.shown.size(), 2);
    for (const auto& box : window.boxes.shown) {
        checkConfirmation(box, window.form);
    }
    const auto mails = peer.mails();
    QCOMPARE(mails.size(), 2);
    // The first mail holds the two old records, the second those two and the new one: the log is
    // sent whole each time, not just what was added.
    const QList<QByteArray> expectedLogs{errorLogBytes, errorLogBytes + newRecord};
    for (int i = 0; i < 2; ++i) {
        const auto attachments = mails[i].value(QStringLiteral("attachments")).toArray();
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachmentBytes(attachments.first().toObject()), expectedLogs[i]);
    }
    // Mail programs may take two mails with the same Message-ID for one and drop the second.
    QVERIFY(field(mails[0], "message_id") != field(mails[1], "message_id"));
}

void TForm1SendTest::failureShowsErrorAndLeavesWindowUsable_data() {
    QTest::addColumn<QString>("serverMode");
    QTest::addColumn<bool>("removeLogAfterStart");
    QTest::addColumn<QString>("errorMentions");
    QTest::addColumn<QString>("czechMentions");
    QTest::addColumn<bool>("sessionEndedWithQuit");
    // The reply time-out is one second, set in felgrin.ini; it also bounds
    // the wait for the greeting, the connection time-out being longer.
    const auto unreachable = QStringLiteral("neodpovídá");
    const auto broken = QStringLiteral("přerušilo nebo server přestal odpovídat");
    // The server's own reply has to reach the user. The refusal comes inside a working session, so
    // this is the one row where the client still says QUIT.
    QTest::newRow("recipient refused")
        << QStringLiteral("refuse-recipient") << false << QStringLiteral("550 5.1.1")
        << QStringLiteral("zprávu odmítl") << true;
    // An empty mode means that no server is started and the window is pointed at a closed port.
    QTest::newRow("connection refused")
        << QString() << false << QStringLiteral("connect") << unreachable << false;
    // An empty errorMentions is contained in any text, so this row asks only that the error has
    // some text of its own.
    QTest::newRow("connection closed in DATA")
        << QStringLiteral("drop-in-data") << false << QString() << broken << false;
    // The first letter is left out so that both "Timeout" and "timeout" match.
    QTest::newRow("server stalls")
        << QStringLiteral("stall") << false << QStringLiteral("imeout") << broken << false;
    // Also a time-out, but before any session began, so the Czech part must speak of a server that
    // does not answer, not of a broken connection.
    QTest::newRow("server never greets")
        << QStringLiteral("silent") << false << QStringLiteral("imeout") << unreachable << false;
    // A server that accepts mail is running here, so an empty mailbox at the end shows that
    // nothing was sent without the log. The Czech text stays empty because the loop never gets to
    // it in this row.
    QTest::newRow("log removed after start")
        << QStringLiteral("accept") << true << QStringLiteral("ErrorLog.txt") << QString() << false;
}

void TForm1SendTest::failureShowsErrorAndLeavesWindowUsable() {
    QFETCH(QString, serverMode);
    QFETCH(bool, removeLogAfterStart);
    QFETCH(QString, errorMentions);
    QFETCH(QString, czechMentions);
    QFETCH(bool, sessionEndedWithQuit);
    SmtpPeerProcess peer;
    if (!serverMode.isEmpty()) {
        QVERIFY(peer.start(serverMode));
    }
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    // The second argument of endpointsFor is the reply time-out in seconds; it keeps the stalling
    // and silent rows short, as each of them waits it out twice.
    const auto port = serverMode.isEmpty() ? closedPort() : peer.port();
    SendingWindow window(installation.endpointsFor(port, 1));
    QVERIFY(window.start(installation));
    if (removeLogAfterStart) {
        QVERIFY(QFile::remove(installation.errorLogPath()));
    }
    const auto note = QStringLiteral("poznámka");
    type(window.memo(), note);

    // The second press shows that a failure leaves the window able to try again and to report
    // again. The counter is also the number of boxes expected so far.
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(window.button(), Qt::LeftButton);
        // A log that cannot be read is reported before any transfer starts.
        QCOMPARE(window.button()->isEnabled(), removeLogAfterStart);
        // An enabled button alone proves nothing in the row without a log, where it never went
        // off. Waiting for the box count too, 1 after the first press and 2 after the second, ties
        // the end of the attempt to its report.
        QTRY_VERIFY_WITH_TIMEOUT(window.button()->isEnabled() && window.boxes.shown.size() == press,
                                 30000);
        const auto& box = window.boxes.shown.last();
        QCOMPARE(box.owner, &window.form);
        QCOMPARE(box.caption, QStringLiteral("Felgrin"));
        QVERIFY2(!box.text.isEmpty() && box.text.contains(errorMentions), qPrintable(box.text));
        if (removeLogAfterStart) {
            // An unreadable log is a plain error without an offer to save, so the checks of the
            // longer text below do not apply.
            QVERIFY(box.kind == RecordingMessageBoxes::Kind::Error);
            continue;
        }
        // The error's own text first, then in Czech what failed, where the
        // server is set and that the report may be saved instead.
        QVERIFY(box.kind == RecordingMessageBoxes::Kind::OfferToSave);
        // indexOf gives -1 when the Czech part is missing and 0 when nothing stands before it;
        // only a value above 0 means that the error's own text comes first.
        const auto explained = box.text.indexOf(QStringLiteral("\n\nChyby se nepodařilo odeslat"));
        QVERIFY2(explained > 0, qPrintable(box.text));
        // A missing text gives -1 and so fails here as well, because explained is already known to
        // be above 0.
        QVERIFY2(box.text.indexOf(czechMentions) > explained, qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("felgrin.ini")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Když něco nefunguje")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral(FELGRIN_TEST_RECIPIENT)), qPrintable(box.text));
    }
    // Holds also where the server had begun to take the data: a mail broken off in the middle must
    // not count as received.
    QVERIFY(peer.mails().isEmpty());
    // Two presses can bring more than one QUIT, so only none or some is told apart.
    QCOMPARE(peer.quitCount() > 0, sessionEndedWithQuit);
    QCOMPARE(window.memo()->toPlainText(), note);
    // The memo must still take keys after the failures, with the cursor left at the end of the
    // note.
    type(window.memo(), QStringLiteral(" ještě"));
    QCOMPARE(window.memo()->toPlainText(), note + QStringLiteral(" ještě"));
}

void TForm1SendTest::closingWhileSendingStopsTheTransfer() {
    SmtpPeerProcess peer;
    QVERIFY(peer.start(QStringLiteral("stall")));
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    // The server would be waited for an hour; closing must not wait for it.
    auto window = std::make_unique<SendingWindow>(installation.endpointsFor(peer.port(), 3600));
    QVERIFY(window->start(installation));
    QTest::mouseClick(window->button(), Qt::LeftButton);
    // Closing has to hit a transfer that has handed over its data and waits for the reply; without
    // this wait the window might close while still connecting.
    QTRY_VERIFY_WITH_TIMEOUT(peer.hasStalled(), 30000);
    // Destroys the form with its transfer under way. If that waited for the reply time-out, the
    // test would hang here.
    window.reset();
    QVERIFY(peer.mails().isEmpty());
}

// No server takes the report: the user saves it, first into a place that
// cannot hold a file, which is told in Czech and asked again, then into one
// that can. The file names the recipient and holds the note and the whole log.
void TForm1SendTest::aReportThatCannotBeSentIsSavedForAMail() {
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    SendingWindow window(installation.endpointsFor(closedPort(), 1));
    QVERIFY(window.start(installation));
    type(window.memo(), QStringLiteral("Spadlo to při hudbě."));
    window.boxes.saveWhenOffered = true;
    // ErrorLog.txt is a file and not a folder, so nothing can be created below it, whatever rights
    // the user running the test has.
    const QString underAFile = installation.errorLogPath() + QStringLiteral("/chyby.txt");
    // The name is appended without a separator because programFolder() already ends in "/".
    const QString saved = installation.programFolder() + QStringLiteral("chyby pro autora.txt");
    // Used up in this order, one for each dialog; a third dialog would be cancelled.
    window.boxes.saveAnswers = {underAFile, saved};

    QTest::mouseClick(window.button(), Qt::LeftButton);
    // The number of boxes is compared right after this wait, so all five must be recorded by the
    // time the button is seen enabled again.
    QTRY_VERIFY_WITH_TIMEOUT(window.button()->isEnabled(), 30000);

    using Kind = RecordingMessageBoxes::Kind;
    const auto& shown = window.boxes.shown;
    QCOMPARE(shown.size(), 5);
    QVERIFY(shown[0].kind == Kind::OfferToSave);
    QVERIFY(shown[1].kind == Kind::SaveDialog);
    // The first dialog suggests a file in the home folder. The one after the failure suggests the
    // path just tried, so the user can correct it instead of starting over.
    QCOMPARE(shown[1].text, QDir::home().filePath(QStringLiteral("Chyby Tarabusu.txt")));
    QVERIFY(shown[2].kind == Kind::Error);
    QVERIFY2(shown[2].text.startsWith(QStringLiteral("Soubor ") + underAFile +
                                      QStringLiteral(" nejde uložit: ")),
             qPrintable(shown[2].text));
    QVERIFY2(shown[2].text.contains(QStringLiteral("ErrorLog.txt zůstává beze změny")),
             qPrintable(shown[2].text));
    QVERIFY(shown[3].kind == Kind::SaveDialog);
    QCOMPARE(shown[3].text, underAFile);
    QVERIFY(shown[4].kind == Kind::Information);
    QVERIFY2(shown[4].text.contains(saved), qPrintable(shown[4].text));

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("na adresu " FELGRIN_TEST_RECIPIENT ".\r\n")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Zpráva autorovi:\r\nSpadlo to při hudbě.\r\n")),
             qPrintable(text));
    // The saved file is UTF-8 while the log is code page 1250, so the log has to be converted
    // here, unlike in the mail: its byte F8 must come out as "ř". Ending on the last record shows
    // that the log was not cut.
    QVERIFY2(text.endsWith(QStringLiteral("\r\n21.12.2026 10:05:00 : EInOutError - Příliš "
                                          "žluťoučký kůň úpěl\r\n")),
             qPrintable(text));
    // Finds a line feed that follows anything but a CR, so note, log and the program's own text
    // must all use CR LF.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    QCOMPARE(installation.errorLog(), errorLogBytes);
}

void TForm1SendTest::cancellingTheSaveWritesNothing() {
    TestInstallation installation;
    installation.writeErrorLog(errorLogBytes);
    SendingWindow window(installation.endpointsFor(closedPort(), 1));
    QVERIFY(window.start(installation));
    // saveAnswers stays empty, which makes the recorder answer the save dialog as cancelled.
    window.boxes.saveWhenOffered = true;

    QTest::mouseClick(window.button(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.button()->isEnabled(), 30000);

    // Just the offer and the dialog: a cancelled save is neither reported as an error nor
    // confirmed nor asked again.
    QCOMPARE(window.boxes.shown.size(), 2);
    QVERIFY(window.boxes.shown.last().kind == RecordingMessageBoxes::Kind::SaveDialog);
    // Lists every file of the folder, so even an empty or half-written report left behind would
    // show up.
    QCOMPARE(QDir(installation.programFolder()).entryList(QDir::Files),
             QStringList{QStringLiteral("ErrorLog.txt")});
    QCOMPARE(installation.errorLog(), errorLogBytes);
}

QTEST_MAIN(TForm1SendTest)
#include "tform1_send_test.moc"
