/*
 * Builds the report mail's header lines without line ends, with a fresh Message-ID on each call.
 */
#include "felgrin/mail_headers.h"

#include <QUuid>

namespace felgrin {

namespace {

// One encoded word; the subject is short enough never to need a second one.
QByteArray encodedWord(const QString& text) {
    // Base64 of the UTF-8 bytes keeps the line ASCII: "á" is C3 A1 and gives "=?UTF-8?B?w6E=?=".
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray messageId(const QString& sender) {
    // "a@b" gives "b"; without an @, lastIndexOf() returns -1 and the whole text is kept.
    const auto domain = sender.mid(sender.lastIndexOf(QLatin1Char('@')) + 1);
    return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           domain.toUtf8() + ">";
}

} // namespace

QString reportSubject() {
    return QStringLiteral("Poslání chyb");
}

QList<QByteArray> reportHeaders(const MailEndpoints& endpoints, const QDateTime& now) {
    return {
        "Date: " + now.toString(Qt::RFC2822Date).toLatin1(),
        "From: <" + endpoints.sender.toUtf8() + ">",
        "To: <" + endpoints.recipient.toUtf8() + ">",
        "Subject: " + encodedWord(reportSubject()),
        "Message-ID: " + messageId(endpoints.sender),
        "X-Priority: 4",
    };
}

} // namespace felgrin
