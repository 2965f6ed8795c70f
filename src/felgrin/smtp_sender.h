#pragma once

#include "felgrin/error_report.h"
#include "felgrin/mail_endpoints.h"

#include <QString>
#include <atomic>

namespace felgrin {

// How far a send got before it failed: it matters for what the user can do.
enum class SendFailure {
    None,        // the mail was sent
    Unreachable, // no reply of the server came at all: no connection, or no greeting
    Refused,     // the server answered a step with a refusal (4xx or 5xx)
    Broken,      // the server had answered, then the connection broke or stalled
    NotStarted,  // libcurl could not start a transfer
};

struct SendResult {
    SendFailure failure = SendFailure::None;
    // Empty on success; otherwise the error's text: libcurl's message and, on
    // a line of its own, the server's reply when the server refused a step.
    QString error;
};

// Mails one error report over SMTP with libcurl: no login, no encryption, the
// endpoints' server, port and time-outs. The mail is the note as a UTF-8 text
// part and the log as the only attachment, ErrorLog.txt, in base64.
//
// Blocks until the transfer has ended, so it runs on a worker thread. The
// session is always ended and the connection closed, also after a failure.
class SmtpSender {
public:
    // `cancelled` is polled about once a second during the transfer; once it
    // is true the transfer stops as soon as possible.
    explicit SmtpSender(const std::atomic<bool>& cancelled) : m_cancelled(cancelled) {}

    SendResult send(const MailEndpoints& endpoints, const ErrorReport& report) const;

private:
    const std::atomic<bool>& m_cancelled;
};

} // namespace felgrin
