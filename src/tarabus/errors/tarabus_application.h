#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace tarabus {

// Every handler of the program runs its body through the main window's
// ErrorGuard, which hands an escaping error to the application-wide error
// handler. This application object is the backstop for errors raised in event overrides,
// where no guard sits: they go to the same handler and the program goes on.
class TarabusApplication : public QApplication {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    TarabusApplication(int& argc, char** argv);

    static void setErrorHandler(ErrorHandler handler);
    // Hands the error to the installed handler; without one it is rethrown.
    // Call it only while an error is being handled (inside a catch).
    static void handleError(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarabus
