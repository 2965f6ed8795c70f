/*
 * Passes icon requests on to the wrapped style, except for the two extension buttons, whose icons
 * are returned as deferred ones that ask the base style later.
 */
#include "tarabus/look/program_style.h"

#include "tarabus/look/icon_made_when_shown.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace tarabus {

ProgramStyle::ProgramStyle(const QString& styleName) : QProxyStyle(styleName) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The direction is read now, because widget and option may be gone when the icon is made.
    const Qt::LayoutDirection direction =
        widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    // Becomes null if the base style is deleted first; the icon is then empty.
    const QPointer<const QStyle> base(baseStyle());
    return iconMadeWhenShown(
        [base, icon, direction] {
            if (base == nullptr) {
                return QIcon();
            }
            QStyleOption inDirection;
            inDirection.direction = direction;
            return base->standardIcon(icon, &inDirection);
        },
        QSize(16, 16));
}

} // namespace tarabus
