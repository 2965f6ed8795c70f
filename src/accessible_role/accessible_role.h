#pragma once

#include <QAccessible>

namespace accessible_role {

// Gives every widget of the class `className` (its meta-object's class name)
// the accessible role `role`, so that a screen reader takes a self-made
// control for what it is: a group frame, a caption, a link, a window. Its
// name is the widget's accessible name (a window's: its title). Call it
// before the first such widget is shown; calling it again does no harm.
void registerRole(const char* className, QAccessible::Role role);

} // namespace accessible_role
