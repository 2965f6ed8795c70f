/*
 * Widgets get their accessible roles from a table keyed by class name, which registration fills
 * and a Qt accessibility factory reads on demand.
 */
#include "accessible_role/accessible_role.h"

#include <QAccessibleWidget>
#include <QByteArray>
#include <QHash>
#include <QWidget>

namespace accessible_role {
namespace {

QHash<QByteArray, QAccessible::Role>& registeredRoles() {
    static QHash<QByteArray, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* accessibleWithRole(const QString& className, QObject* object) {
    const auto role = registeredRoles().constFind(className.toLatin1());
    // Null leaves the object to other factories; a non-widget must stop here because the cast
    // below is unchecked.
    if (role == registeredRoles().constEnd() || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

void registerRole(const char* className, QAccessible::Role role) {
    // Installs the factory once; later calls only change the table.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleWithRole);
        return true;
    }();
    (void)installed;
    registeredRoles().insert(QByteArray(className), role);
}

} // namespace accessible_role
