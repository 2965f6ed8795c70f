/*
 * Turns whatever a body throws into one call of the handler; an error thrown by the handler itself
 * escapes run().
 */
#include "tarabus/errors/error_guard.h"

#include <stdexcept>

namespace tarabus {

void ErrorGuard::run(const std::function<void()>& body) const {
    try {
        body();
    } catch (const std::exception& error) {
        m_handler(error);
    } catch (...) {
        m_handler(std::runtime_error("Unknown error"));
    }
}

} // namespace tarabus
