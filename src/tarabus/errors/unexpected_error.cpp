/*
 * Reports an escaped error in a fixed order: the record is appended to the log first, then the
 * warning sound plays, and the message box comes last. The record takes its class name and message
 * from the error itself, while the box shows a fixed request, extended only for error types that
 * carry a cause for the user.
 */
#include "tarabus/errors/unexpected_error.h"

#include "core/error_log.h"
#include "core/file_locked_error.h"
#include "tarabus/player/mpeg_error.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"

namespace tarabus {
namespace {

// The request to send the errors, followed by what happened when the error
// knows a cause the user can mend.
QString messageFor(const std::exception& error) {
    QString text =
        QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, pošlete "
                       "prosím tyto chyby autorovi pomocí pluginu Poslání chyb.");
    // The cast gives null for any other error type, and a player error with an empty Czech cause
    // adds nothing, so no bare blank line is left in the request.
    const auto* playerError = dynamic_cast<const TMPEGError*>(&error);
    if (playerError != nullptr && !playerError->czechCause().empty()) {
        text += QStringLiteral("\n\n") + QString::fromStdString(playerError->czechCause());
    }
    if (const auto* locked = dynamic_cast<const EFileLocked*>(&error)) {
        text += QStringLiteral("\n\n") + toQString(locked->message());
    }
    return text;
}

} // namespace

void reportUnexpectedError(const std::exception& error, const MainWindowServices& services,
                           QWidget& owner) {
    const QString moment = regional_format::shortDateTime(services.clock.now());
    const std::string record = error_log::record(
        toCp1250Replacing(moment), error_log::className(error), error_log::message(error));
    error_log::append((services.programFolder + QStringLiteral("ErrorLog.txt")).toStdString(),
                      record);
    services.sounds.play(services.programFolder + QStringLiteral("zvuky/pozor.wav"));
    services.messageBoxes.showMessage(&owner, messageFor(error), QStringLiteral("Tarabus"),
                                      platform::MessageIcon::None);
}

} // namespace tarabus
