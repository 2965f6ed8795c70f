#include "platform/system_clock.h"

#include <time.h>

namespace tarabus::platform {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

std::uint32_t SystemClock::millisecondsSinceBoot() const {
    timespec since{};
    // The boot clock keeps counting while the machine sleeps; a kernel without
    // it still has the monotonic clock.
    if (clock_gettime(CLOCK_BOOTTIME, &since) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &since);
    }
    const auto milliseconds = static_cast<std::uint64_t>(since.tv_sec) * 1000U +
                              static_cast<std::uint64_t>(since.tv_nsec) / 1000000U;
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace tarabus::platform
