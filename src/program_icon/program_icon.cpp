#include "program_icon/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace program_icon {

QPixmap picture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 29, 21), 6, 6);
    QPainterPath tail;
    tail.moveTo(8, 22);
    tail.lineTo(6, 30);
    tail.lineTo(15, 22);
    tail.closeSubpath();
    painter.setPen(QPen(QColor(0, 80, 0), 1.5));
    painter.setBrush(QColor(255, 240, 150));
    painter.drawPath(bubble.united(tail));
    // The T is drawn as two bars: a font would cost the start of the program
    // a bold face that no text of its windows uses.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(QRectF(9.5, 6.5, 13, 3));
    painter.drawRect(QRectF(14.5, 6.5, 3, 13));
    return pixmap;
}

} // namespace program_icon
