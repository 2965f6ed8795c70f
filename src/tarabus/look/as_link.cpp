#include "tarabus/look/as_link.h"

#include "platform/shell.h"

#include <QMouseEvent>

namespace tarabus {

TASLink::TASLink(const QString& text, const QString& scheme, platform::Shell& shell,
                 QWidget* parent)
    : QLabel(text, parent), m_scheme(scheme), m_shell(shell) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setTextColor(Qt::black);
    adjustSize();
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
    setTextColor(Qt::black);
}

// A click is a press and a release of the left button over the label.
void TASLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_shell.openUrl(address());
    }
}

} // namespace tarabus
