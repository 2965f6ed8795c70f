#pragma once

#include "felgrin/mail_endpoints.h"
#include "felgrin/smtp_sender.h"

#include <QString>

namespace felgrin {

// What the user reads, in Czech, after the error's own text when a report
// could not be sent: what failed, what to set in `iniPath` (the program's
// felgrin.ini) with the manual's page, and that the report may be saved to a
// file for a mail of their own instead.
QString sendFailureExplanation(SendFailure failure, const MailEndpoints& endpoints,
                               const QString& iniPath);

} // namespace felgrin
