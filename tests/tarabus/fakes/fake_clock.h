#pragma once

#include "platform/clock.h"

#include <chrono>

namespace tarabus::testing {

// A clock that stands still until the test moves it.
class FakeClock : public platform::Clock {
public:
    FakeClock();

    QDateTime now() const override { return m_now; }
    std::uint32_t millisecondsSinceBoot() const override { return m_uptime; }

    void setNow(const QDateTime& now) { m_now = now; }
    void setMillisecondsSinceBoot(std::uint32_t uptime) { m_uptime = uptime; }

    // Moves the wall time and the uptime on together, as real time passes;
    // the uptime wraps like a 32-bit tick count.
    void advance(std::chrono::milliseconds step);

private:
    QDateTime m_now;
    std::uint32_t m_uptime = 0;
};

} // namespace tarabus::testing
