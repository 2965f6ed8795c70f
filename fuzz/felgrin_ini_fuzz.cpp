// Arbitrary bytes as felgrin.ini beside Felgrin. Whatever the file holds, the
// endpoints Felgrin goes on with are usable: a host without blanks or address
// syntax, a port in 1..65535, bare mailboxes and time-outs in 1..3600 seconds.
#include "felgrin/mail_endpoints.h"
#include "scratch_folder.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isUsableHost(const QString& host) {
    for (const QChar c : host) {
        if (c.isSpace() || c.category() == QChar::Other_Control ||
            QStringLiteral("/?#@<>\\").contains(c)) {
            return false;
        }
    }
    return !host.isEmpty();
}

bool isBareMailbox(const QString& mailbox) {
    const auto at = mailbox.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == mailbox.size() - 1) {
        return false;
    }
    for (const QChar c : mailbox) {
        if (c.unicode() <= u' ' || c.unicode() >= 0x7f || QStringLiteral("<>,;\"").contains(c)) {
            return false;
        }
    }
    return true;
}

bool isTimeout(int seconds) {
    return seconds >= 1 && seconds <= 3600;
}

// A file of its own for every input: the settings reader keeps files it has
// read, and would not read a rewritten file of the same size and time again.
std::string nextIniPath() {
    static unsigned long count = 0;
    return tarabus::fuzzing::scratchFolder() + "/felgrin-" + std::to_string(++count) + ".ini";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = nextIniPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const felgrin::MailEndpoints endpoints =
        felgrin::loadMailEndpoints(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(path));

    check(isUsableHost(endpoints.server));
    check(endpoints.port >= 1 && endpoints.port <= 65535);
    check(isBareMailbox(endpoints.sender) && isBareMailbox(endpoints.recipient));
    check(isTimeout(endpoints.connectTimeoutSeconds) &&
          isTimeout(endpoints.responseTimeoutSeconds));
    return 0;
}
