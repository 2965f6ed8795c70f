#pragma once

#include "core/program_error.h"

#include <string>

namespace tarabus {

// A failed file operation that no code expected; it reaches the error log with
// the file layer's message for its code, such as "File not open" for 103.
class EInOutError : public ProgramError {
public:
    explicit EInOutError(int errorCode);
    int errorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};

std::string inOutErrorMessage(int errorCode);

} // namespace tarabus
