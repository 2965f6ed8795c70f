#include "felgrin/mail_endpoints.h"

#include "core/file_opening.h"

#include <QFile>
#include <QSettings>
#include <unistd.h>

namespace felgrin {

namespace {

constexpr int defaultConnectTimeoutSeconds = 30;
constexpr int defaultResponseTimeoutSeconds = 60;
constexpr int longestTimeoutSeconds = 3600;

// A host name or an address literal: no blanks, no control characters and
// nothing that would change the meaning of the smtp:// address built from it.
bool isUsableHost(const QString& host) {
    if (host.isEmpty()) {
        return false;
    }
    for (QChar c : host) {
        if (c.isSpace() || c.category() == QChar::Other_Control ||
            QStringLiteral("/?#@<>\\").contains(c)) {
            return false;
        }
    }
    return true;
}

// A bare address local@domain in printable ASCII; anything that could break
// out of the envelope command or a header line is refused.
bool isUsableMailbox(const QString& mailbox) {
    const auto at = mailbox.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == mailbox.size() - 1) {
        return false;
    }
    for (QChar c : mailbox) {
        if (c.unicode() <= u' ' || c.unicode() >= 0x7f || QStringLiteral("<>,;\"").contains(c)) {
            return false;
        }
    }
    return true;
}

void overrideText(QString& value, const QSettings& ini, const QString& key,
                  bool (*isUsable)(const QString&)) {
    const auto text = ini.value(key).toString().trimmed();
    if (isUsable(text)) {
        value = text;
    }
}

void overrideNumber(int& value, const QSettings& ini, const QString& key, int lowest, int highest) {
    bool isNumber = false;
    const auto number = ini.value(key).toString().trimmed().toInt(&isNumber);
    if (isNumber && number >= lowest && number <= highest) {
        value = number;
    }
}

// QSettings opens the file on its own, and a named pipe or a device would
// keep it waiting: it is handed only a file that opens as a regular file.
bool isRegularFile(const QString& path) {
    const auto opened = tarabus::openForReading(QFile::encodeName(path).toStdString());
    if (opened.fd >= 0) {
        ::close(opened.fd);
    }
    return opened.fd >= 0;
}

} // namespace

MailEndpoints builtInMailEndpoints() {
    return MailEndpoints{
        .server = QStringLiteral(FELGRIN_DEFAULT_SERVER),
        .port = FELGRIN_DEFAULT_PORT,
        .sender = QStringLiteral(FELGRIN_DEFAULT_SENDER),
        .recipient = QStringLiteral(FELGRIN_DEFAULT_RECIPIENT),
        .connectTimeoutSeconds = defaultConnectTimeoutSeconds,
        .responseTimeoutSeconds = defaultResponseTimeoutSeconds,
    };
}

MailEndpoints loadMailEndpoints(const QString& iniPath) {
    auto endpoints = builtInMailEndpoints();
    if (!isRegularFile(iniPath)) {
        return endpoints;
    }
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Posta"));
    overrideText(endpoints.server, ini, QStringLiteral("Server"), isUsableHost);
    overrideNumber(endpoints.port, ini, QStringLiteral("Port"), 1, 65535);
    overrideText(endpoints.sender, ini, QStringLiteral("Odesilatel"), isUsableMailbox);
    overrideText(endpoints.recipient, ini, QStringLiteral("Prijemce"), isUsableMailbox);
    overrideNumber(endpoints.connectTimeoutSeconds, ini, QStringLiteral("LimitSpojeni"), 1,
                   longestTimeoutSeconds);
    overrideNumber(endpoints.responseTimeoutSeconds, ini, QStringLiteral("LimitOdpovedi"), 1,
                   longestTimeoutSeconds);
    return endpoints;
}

} // namespace felgrin
