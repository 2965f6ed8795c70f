#pragma once

namespace tarabus::testing {

// While it lives, the process is held to file permissions even when it runs
// as root (the capabilities that override them are set aside), so that a
// read-only folder is read-only for the test too.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    bool m_changed = false;
    unsigned m_effective[2] = {0, 0};
};

} // namespace tarabus::testing
