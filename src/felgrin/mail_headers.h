#pragma once

#include "felgrin/mail_endpoints.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace felgrin {

// The subject of every error report.
QString reportSubject();

// The header lines of an error report sent at `now`: Date, From, To, an
// RFC 2047 encoded Subject, a Message-ID in the sender's domain and the low
// priority (X-Priority 4 on the scale from 1, highest, to 5, lowest). All of
// them are plain ASCII; libcurl adds the MIME headers.
QList<QByteArray> reportHeaders(const MailEndpoints& endpoints, const QDateTime& now);

} // namespace felgrin
