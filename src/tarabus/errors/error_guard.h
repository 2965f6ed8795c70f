#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <utility>

namespace tarabus {

// Runs a handler's body so that an error escaping it goes to the program's
// error handler and the program goes on. Every handler of the program's
// windows runs through the one guard of the main window.
class ErrorGuard {
public:
    using Handler = std::function<void(const std::exception&)>;

    explicit ErrorGuard(Handler handler) : m_handler(std::move(handler)) {}

    // An error of an unknown kind reaches the handler as "Unknown error".
    void run(const std::function<void()>& body) const;

private:
    Handler m_handler;
};

// Connects `signal` of `sender` to `body`, run through `guard` in the thread
// of `context`. The connection ends with `context`; the guard must outlive it.
template <typename Sender, typename Signal, typename Body>
void connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                    const ErrorGuard& guard, Body body) {
    QObject::connect(sender, signal, context,
                     [&guard, body = std::move(body)] { guard.run(body); });
}

} // namespace tarabus
