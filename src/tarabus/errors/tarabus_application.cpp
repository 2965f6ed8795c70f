/*
 * Catches what escapes event delivery and hands it to one handler shared by the whole process.
 */
#include "tarabus/errors/tarabus_application.h"

#include <stdexcept>

namespace tarabus {
namespace {

TarabusApplication::ErrorHandler& installedHandler() {
    // Created empty on first use, so a handler can be set before the application object exists.
    static TarabusApplication::ErrorHandler handler;
    return handler;
}

} // namespace

TarabusApplication::TarabusApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TarabusApplication::setErrorHandler(ErrorHandler handler) {
    installedHandler() = std::move(handler);
}

void TarabusApplication::handleError(const std::exception& error) {
    if (!installedHandler()) {
        // A bare throw passes on the exception being caught with its own type, also when notify()
        // passed "Unknown error" in its place.
        throw;
    }
    installedHandler()(error);
}

bool TarabusApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        handleError(error);
    } catch (...) {
        handleError(std::runtime_error("Unknown error"));
    }
    // After an error the event counts as handled.
    return true;
}

} // namespace tarabus
