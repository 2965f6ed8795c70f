#pragma once

#include "core/program_error.h"

#include <string>

namespace tarabus {

// A shared file that another copy of the program kept locked for longer than
// a copy waits. Its message, in code page 1250, tells the user in Czech; the
// file is left as it was.
class EFileLocked : public ProgramError {
public:
    explicit EFileLocked(const std::string& fileName);
};

} // namespace tarabus
