#pragma once

#include <QDateTime>
#include <cstdint>

namespace tarabus::platform {

// The wall clock and the uptime. Tests inject a clock they set by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local time
    virtual std::uint32_t millisecondsSinceBoot() const = 0;
};

} // namespace tarabus::platform
