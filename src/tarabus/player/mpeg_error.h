#pragma once

#include <stdexcept>
#include <string>

namespace tarabus {

// A failure of the player component. It carries its English message, which
// goes to the error log, and, where the cause is one the user can mend, a
// Czech sentence (UTF-8) that tells them what happened.
class TMPEGError : public std::runtime_error {
public:
    explicit TMPEGError(const std::string& message, std::string czechCause = {})
        : std::runtime_error(message), m_czechCause(std::move(czechCause)) {}

    // Empty when the message alone says what happened.
    const std::string& czechCause() const { return m_czechCause; }

private:
    std::string m_czechCause;
};

} // namespace tarabus
