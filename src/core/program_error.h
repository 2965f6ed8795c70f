#pragma once

#include <stdexcept>
#include <string>

namespace tarabus {

// The base of the program's own errors. The message is kept whole, NUL bytes
// included, for the error log; what() ends at the first NUL.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message)
        : std::runtime_error(message), m_message(message) {}

    const std::string& message() const noexcept { return m_message; }

private:
    std::string m_message;
};

} // namespace tarabus
