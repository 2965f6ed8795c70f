#include "tarabus/look/as_link.h"

#include "accessible_role/accessible_role.h"
#include "platform/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace tarabus {

TASLink::TASLink(const QString& text, const QString& scheme, platform::Shell& shell,
                 QWidget* parent)
    : QLabel(text, parent), m_scheme(scheme), m_shell(shell) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);
    // The text is also part of the address, so it is shown literally and never read as markup.
    setTextFormat(Qt::PlainText);
    setTextColor(Qt::black);
    // Bold text is wider, so the size is fitted after the font is set.
    adjustSize();
    setFocusPolicy(Qt::TabFocus);
    accessible_role::registerRole(metaObject()->className(), QAccessible::Link);
    setAccessibleName(text);
    setAccessibleDescription(QStringLiteral("Otevře ") + address());
}

void TASLink::setTextColor(QColor color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void TASLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    setTextColor(Qt::blue);
}

void TASLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    // A link that still has the focus stays blue when the mouse leaves it.
    if (!hasFocus()) {
        setTextColor(Qt::black);
    }
}

void TASLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    setTextColor(Qt::blue);
}

void TASLink::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    setTextColor(Qt::black);
}

void TASLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        open();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// A click is a press and a release of the left button over the label.
void TASLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
    }
}

// The desktop starts its mail program whether or not one is set up, so a
// mail address is also put on the clipboard, and so is any address the
// desktop could not open; a tip below the link says so.
void TASLink::open() {
    const bool opened = m_shell.openUrl(address());
    const bool mail = m_scheme == QLatin1String("mailto:");
    if (opened && !mail) {
        return;
    }
    QGuiApplication::clipboard()->setText(text());
    const QString tip =
        opened ? QStringLiteral("Adresa %1 je zkopírovaná do schránky: když se neotevře "
                                "poštovní program, vložte ji do nového e-mailu.")
               : QStringLiteral("Odkaz se nepodařilo otevřít. Adresa %1 je zkopírovaná do "
                                "schránky.");
    QToolTip::showText(mapToGlobal(QPoint(0, height())), tip.arg(text()), this);
}

} // namespace tarabus
