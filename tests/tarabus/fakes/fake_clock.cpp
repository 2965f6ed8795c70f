#include "tests/tarabus/fakes/fake_clock.h"

namespace tarabus::testing {

// A fixed, ordinary working-day morning, so that tests do not depend on today.
FakeClock::FakeClock() : m_now(QDate(2024, 3, 12), QTime(9, 30, 0)), m_uptime(3600000) {}

void FakeClock::advance(std::chrono::milliseconds step) {
    m_now = m_now.addMSecs(step.count());
    m_uptime += static_cast<std::uint32_t>(step.count());
}

} // namespace tarabus::testing
