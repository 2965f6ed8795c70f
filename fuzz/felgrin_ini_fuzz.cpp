// Arbitrary bytes as felgrin.ini beside Felgrin. Whatever the file holds, the
// endpoints Felgrin goes on with are usable: a host without blanks or address
// syntax, a port in 1..65535, bare mailboxes and time-outs in 1..3600 seconds.
#include "felgrin/mail_endpoints.h"
#include "scratch_folder.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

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

const std::string& iniPath() {
    static const std::string path = tarabus::fuzzing::scratchFolder() + "/felgrin.ini";
    return path;
}

// Writes the input as the file. The settings reader keeps the files it has
// read and reads one again only when its size or time has changed, so every
// input gets a time of its own.
void writeIniFile(const std::uint8_t* data, std::size_t size) {
    tarabus::fuzzing::writeFile(iniPath(),
                                std::string_view(reinterpret_cast<const char*>(data), size));
    static time_t inputTime = 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {++inputTime, 0}};
    ::utimensat(AT_FDCWD, iniPath().c_str(), times, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeIniFile(data, size);
    const felgrin::MailEndpoints endpoints =
        felgrin::loadMailEndpoints(QString::fromStdString(iniPath()));

    check(isUsableHost(endpoints.server));
    check(endpoints.port >= 1 && endpoints.port <= 65535);
    check(isBareMailbox(endpoints.sender) && isBareMailbox(endpoints.recipient));
    check(isTimeout(endpoints.connectTimeoutSeconds) &&
          isTimeout(endpoints.responseTimeoutSeconds));
    return 0;
}
