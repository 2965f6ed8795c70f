#pragma once

#include <QString>

namespace felgrin {

// Where an error report goes and how long Felgrin waits for the server. The
// built-in values are set when the program is built; felgrin.ini beside the
// program may override each of them. There is no login and no password.
struct MailEndpoints {
    QString server;
    int port = 0;
    QString sender;
    QString recipient;
    // Seconds from the start of a send until the connection is made and the
    // server has greeted and answered EHLO.
    int connectTimeoutSeconds = 0;
    // Seconds any one reply of the server may take (the greeting too, so a
    // silent server is given up after the smaller of the two limits), and
    // seconds the data may stall.
    int responseTimeoutSeconds = 0;

    bool operator==(const MailEndpoints&) const = default;
};

// The file beside the program that overrides the built-in endpoints.
inline constexpr auto mailSettingsFileName = "felgrin.ini";

MailEndpoints builtInMailEndpoints();

// The built-in endpoints with every valid value of the [Posta] group of the INI
// file at `iniPath` put over them; a missing file changes nothing, nor does
// anything but a regular file (a named pipe is never waited for), and a value
// that is not usable (a port outside 1..65535, a mailbox with blanks or control
// characters) leaves the built-in value in force.
MailEndpoints loadMailEndpoints(const QString& iniPath);

} // namespace felgrin
