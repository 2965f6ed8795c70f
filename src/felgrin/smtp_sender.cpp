#include "felgrin/smtp_sender.h"

#include "felgrin/mail_headers.h"

#include <QDateTime>
#include <curl/curl.h>
#include <memory>

namespace felgrin {

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, CurlDeleter>;
using Mime = std::unique_ptr<curl_mime, CurlDeleter>;
using StringList = std::unique_ptr<curl_slist, CurlDeleter>;

// What the callbacks of one transfer share with it.
struct TransferState {
    const std::atomic<bool>& cancelled;
    // Whether the server has said anything at all, its greeting included.
    bool answered = false;
    // The last reply in which the server refused something (4xx or 5xx).
    QByteArray refusal;
};

// libcurl hands the server's replies to the debug callback as incoming headers.
int keepRefusal(CURL*, curl_infotype type, char* data, size_t size, void* state) {
    if (type == CURLINFO_HEADER_IN) {
        static_cast<TransferState*>(state)->answered = true;
        const auto lines = QByteArray(data, static_cast<qsizetype>(size)).trimmed().split('\n');
        const auto reply = lines.last().trimmed();
        if (reply.startsWith('4') || reply.startsWith('5')) {
            static_cast<TransferState*>(state)->refusal = reply;
        }
    }
    return 0;
}

int stopWhenCancelled(void* state, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferState*>(state)->cancelled.load() ? 1 : 0;
}

StringList stringList(const QList<QByteArray>& texts) {
    curl_slist* list = nullptr;
    for (const auto& text : texts) {
        list = curl_slist_append(list, text.constData());
    }
    return StringList(list);
}

QByteArray smtpAddress(const MailEndpoints& endpoints) {
    auto host = endpoints.server.toUtf8();
    if (host.contains(':')) {
        host = "[" + host + "]";
    }
    return "smtp://" + host + ":" + QByteArray::number(endpoints.port);
}

// The memo's lines with the line ends that mail text has.
QByteArray noteText(const QString& note) {
    return note.toUtf8().replace("\r\n", "\n").replace("\n", "\r\n");
}

Mime reportBody(CURL* easy, const ErrorReport& report) {
    Mime mime(curl_mime_init(easy));
    const auto text = noteText(report.note);
    auto* textPart = curl_mime_addpart(mime.get());
    curl_mime_data(textPart, text.constData(), static_cast<size_t>(text.size()));
    curl_mime_type(textPart, "text/plain; charset=utf-8");
    curl_mime_encoder(textPart, "quoted-printable");

    auto* logPart = curl_mime_addpart(mime.get());
    curl_mime_data(logPart, report.errorLog.constData(),
                   static_cast<size_t>(report.errorLog.size()));
    curl_mime_type(logPart, "text/plain; charset=windows-1250");
    curl_mime_encoder(logPart, "base64");
    curl_mime_filename(logPart, errorLogFileName);
    return mime;
}

// libcurl's details are terse ("response reading failed"), so the general
// message for the error code goes with them unless they already say it.
QString errorText(CURLcode code, const char* details, const QByteArray& refusal) {
    const auto general = QString::fromUtf8(curl_easy_strerror(code));
    auto text = QString::fromUtf8(details);
    if (text.isEmpty()) {
        text = general;
    } else if (!text.contains(general)) {
        text += QStringLiteral(" (%1)").arg(general);
    }
    if (!refusal.isEmpty()) {
        text += QLatin1Char('\n') + QString::fromUtf8(refusal);
    }
    return text;
}

// Plain SMTP to the endpoints' server with their time-outs.
void setSession(CURL* handle, const MailEndpoints& endpoints) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(handle, CURLOPT_URL, smtpAddress(endpoints).constData());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // The session ends (QUIT, or a plain close when the connection is dead or
    // the transfer was cancelled) inside the transfer, under its time-outs and
    // its cancellation, instead of when the handle is cleaned up.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(endpoints.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(endpoints.responseTimeoutSeconds));
    // A server that stops taking the data is given up after the same time.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(endpoints.responseTimeoutSeconds));
}

// Error details, the server's refusals and cancellation.
void watchTransfer(CURL* handle, TransferState& state, char* details) {
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, details);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    // The debug callback only runs in verbose mode; it takes the place of the
    // verbose output, so nothing is printed.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, keepRefusal);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &state);
}

SendFailure failureOf(const TransferState& state) {
    if (!state.refusal.isEmpty()) {
        return SendFailure::Refused;
    }
    return state.answered ? SendFailure::Broken : SendFailure::Unreachable;
}

} // namespace

SendResult SmtpSender::send(const MailEndpoints& endpoints, const ErrorReport& report) const {
    EasyHandle easy(curl_easy_init());
    if (!easy) {
        return {SendFailure::NotStarted, QStringLiteral("libcurl could not start a transfer")};
    }
    auto* handle = easy.get();
    setSession(handle, endpoints);
    TransferState state{m_cancelled, false, {}};
    char details[CURL_ERROR_SIZE] = {};
    watchTransfer(handle, state, details);

    const auto sender = "<" + endpoints.sender.toUtf8() + ">";
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, sender.constData());
    const auto recipients = stringList({"<" + endpoints.recipient.toUtf8() + ">"});
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    const auto headers = stringList(reportHeaders(endpoints, QDateTime::currentDateTime()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    const auto body = reportBody(handle, report);
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, body.get());

    const auto result = curl_easy_perform(handle);
    // The handle goes before the mail's parts and lists, as libcurl requires.
    easy.reset();
    if (result == CURLE_OK) {
        return {};
    }
    return {failureOf(state), errorText(result, details, state.refusal)};
}

} // namespace felgrin
