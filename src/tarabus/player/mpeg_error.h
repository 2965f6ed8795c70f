#pragma once

#include <stdexcept>

namespace tarabus {

// A failure of the player component; it carries only its fixed English message.
class TMPEGError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarabus
