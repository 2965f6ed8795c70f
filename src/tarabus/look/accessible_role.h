#pragma once

#include <QAccessible>

namespace tarabus {

// Gives every widget of the class `className` (its meta-object's class name)
// the accessible role `role`, so that a screen reader takes a self-painted
// control for what it shows: a group frame, a caption. Its name is the
// widget's accessible name. Safe to call again for the same class.
void registerAccessibleRole(const char* className, QAccessible::Role role);

} // namespace tarabus
