/*
 * Builds the Czech explanation of a failed send: a first paragraph chosen by the kind of failure,
 * then advice that is the same for each kind.
 */
#include "felgrin/send_failure_text.h"

namespace felgrin {

namespace {

QString whatFailed(SendFailure failure, const MailEndpoints& endpoints) {
    // Server and port are joined first, for example "localhost (port 25)", so each message below
    // needs only one placeholder.
    const QString server = QStringLiteral("%1 (port %2)").arg(endpoints.server).arg(endpoints.port);
    switch (failure) {
    case SendFailure::Unreachable:
        return QStringLiteral("Chyby se nepodařilo odeslat: poštovní server %1 neodpovídá. Na "
                              "běžném počítači poštovní server obvykle neběží.")
            .arg(server);
    // The reply mentioned here is part of the error's own text, which the user reads before this
    // explanation.
    case SendFailure::Refused:
        return QStringLiteral("Chyby se nepodařilo odeslat: poštovní server %1 zprávu odmítl "
                              "(jeho odpověď je výše). Možná chce přihlášení, které Felgrin "
                              "nepoužívá.")
            .arg(server);
    case SendFailure::Broken:
        return QStringLiteral("Chyby se nepodařilo odeslat: spojení s poštovním serverem %1 se "
                              "přerušilo nebo server přestal odpovídat.")
            .arg(server);
    // None shares the message of a transfer that could not start, so the function returns a text
    // for each value.
    case SendFailure::NotStarted:
    case SendFailure::None:
        break;
    }
    return QStringLiteral("Chyby se nepodařilo odeslat: přenos nejde spustit.");
}

} // namespace

QString sendFailureExplanation(SendFailure failure, const MailEndpoints& endpoints,
                               const QString& iniPath) {
    // The arg() call applies to the second literal alone, before the joining, so a percent sign in
    // the server's name is not taken for a placeholder.
    return whatFailed(failure, endpoints) +
           QStringLiteral("\n\nPoštovní server, přes který posíláte poštu, zapište do souboru "
                          "%1 (jak, to popisuje příručka na stránce Když něco nefunguje, v části "
                          "Chyby nejdou poslat).\n\nChyby můžete také uložit do souboru a poslat "
                          "ho jako přílohu e-mailu na adresu %2. Záznam chyb ErrorLog.txt "
                          "zůstává beze změny.")
               .arg(iniPath, endpoints.recipient);
}

} // namespace felgrin
