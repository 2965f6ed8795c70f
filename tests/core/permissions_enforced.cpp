/*
 * Takes the capabilities that override file permissions out of the effective set and puts the
 * saved set back on destruction. The permitted set stays as it was, which is what allows them to
 * be raised again.
 */
#include "tests/core/permissions_enforced.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarabus::testing {
namespace {

constexpr unsigned kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) |
                                (1U << CAP_FOWNER) | (1U << CAP_LINUX_IMMUTABLE);

bool getCapabilities(__user_cap_data_struct (&data)[2]) {
    // Version 3 spreads the sets over two 32-bit words, hence the arrays of two; pid 0 means the
    // calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2] = {};
    if (!getCapabilities(data) || (data[0].effective & kOverrides) == 0) {
        return;
    }
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    data[0].effective &= ~kOverrides;
    // If this fails, m_changed stays false and the destructor restores nothing.
    m_changed = setCapabilities(data);
}

PermissionsEnforced::~PermissionsEnforced() {
    __user_cap_data_struct data[2] = {};
    if (!m_changed || !getCapabilities(data)) {
        return;
    }
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    setCapabilities(data);
}

} // namespace tarabus::testing
