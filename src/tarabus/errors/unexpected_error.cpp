#include "tarabus/errors/unexpected_error.h"

#include "core/error_log.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"

namespace tarabus {

void reportUnexpectedError(const std::exception& error, const MainWindowServices& services,
                           QWidget& owner) {
    const QString moment = regional_format::shortDateTime(services.clock.now());
    const std::string record =
        error_log::record(toCp1250Replacing(moment), error_log::className(error), error.what());
    error_log::append((services.programFolder + QStringLiteral("ErrorLog.txt")).toStdString(),
                      record);
    services.sounds.play(services.programFolder + QStringLiteral("zvuky/pozor.wav"));
    services.messageBoxes.showMessage(
        &owner,
        QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, pošlete "
                       "prosím tyto chyby autorovi pomocí pluginu Poslání chyb."),
        QStringLiteral("Tarabus"), platform::MessageIcon::None);
}

} // namespace tarabus
