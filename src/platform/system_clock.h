#pragma once

#include "platform/clock.h"

namespace tarabus::platform {

// The machine's clocks: local wall time, and the milliseconds since the system
// started, suspend included, wrapping after about 49.7 days like any 32-bit
// tick count.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::uint32_t millisecondsSinceBoot() const override;
};

} // namespace tarabus::platform
