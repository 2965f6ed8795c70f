/*
 * Wraps a base style and alters two of its answers; other requests reach the base through
 * QProxyStyle. Extension button icons become deferred ones that ask the base style when first
 * needed, and a selected title in a focused menu bar is drawn from a changed copy of its option.
 */
#include "tarabus/look/program_style.h"

#include "tarabus/look/icon_made_when_shown.h"

#include <QGuiApplication>
#include <QMenuBar>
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
    // Read now, since the option and the widget may be gone when the icon is made.
    const Qt::LayoutDirection direction =
        widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const QPointer<const QStyle> base(baseStyle());
    return iconMadeWhenShown(
        [base, icon, direction] {
            // The guarded pointer turns null if the base style is destroyed first; the icon is
            // then empty.
            if (base == nullptr) {
                return QIcon();
            }
            QStyleOption inDirection;
            inDirection.direction = direction;
            // Asks the base, as this class's own method would only return another deferred icon.
            return base->standardIcon(icon, &inDirection);
        },
        QSize(16, 16));
}

// A menu bar has the focus only while it is walked with the keyboard.
void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* bar = qobject_cast<const QMenuBar*>(widget);
    if (element == CE_MenuBarItem && title != nullptr && bar != nullptr && bar->hasFocus() &&
        title->state.testFlag(State_Selected)) {
        QStyleOptionMenuItem walked = *title;
        walked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &walked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace tarabus
