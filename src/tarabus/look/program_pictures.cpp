/*
 * Paints the menu pictures with vector calls. Each icon function hands a body of painter calls to
 * icon(), which keeps it until the picture is first needed; draw() then runs it on a transparent
 * pixmap. The bodies use fixed coordinates within 0 to 16, so a change of kIconSize alone would
 * not scale them. programPicture() bypasses this path and asks program_icon at once.
 */
#include "tarabus/look/program_pictures.h"

#include "program_icon/program_icon.h"
#include "tarabus/look/icon_made_when_shown.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace tarabus::program_pictures {
namespace {

constexpr int kIconSize = 16;

QPixmap draw(int size, const std::function<void(QPainter&)>& body) {
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined, so it is cleared before the painter opens on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    body(painter);
    return pixmap;
}

// Drawn when first shown: the menus that hold these pictures need not wait
// for them, nor for the fonts of their letters.
QIcon icon(std::function<void(QPainter&)> body) {
    // The body is moved into the closure because it runs after icon() has returned.
    return iconMadeWhenShown([body = std::move(body)] { return QIcon(draw(kIconSize, body)); },
                             QSize(kIconSize, kIconSize));
}

void drawBook(QPainter& painter, QColor cover) {
    // A 1-wide pen centred on 2.5 covers exactly the pixels from 2 to 3; on whole coordinates
    // antialiasing would smear the line over two columns.
    painter.setPen(QPen(cover.darker(160), 1));
    painter.setBrush(cover);
    painter.drawRoundedRect(QRectF(2.5, 1.5, 10, 13), 1.5, 1.5);
    painter.setBrush(Qt::white);
    // The strip of pages ends on the cover's own outline: 4.5 + 8 = 12.5 and 12.5 + 2 = 14.5.
    painter.drawRect(QRectF(4.5, 12.5, 8, 2));
}

void drawLetter(QPainter& painter, const QRectF& place, const QString& letter, QColor color,
                int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Set in pixels, not points, so that the letter fits its place at any screen resolution.
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(place, Qt::AlignCenter, letter);
}

} // namespace

QPixmap programPicture() {
    return program_icon::picture();
}

QIcon addressBook() {
    return icon([](QPainter& painter) {
        drawBook(painter, QColor(160, 40, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 210, 0));
        // Without a pen whole coordinates fill whole pixels: 12 to 15 hides the cover's edge at 12
        // to 13 and sticks out by two.
        painter.drawRect(QRectF(12, 3, 3, 3));
        painter.drawRect(QRectF(12, 7, 3, 3));
    });
}

QIcon worldClock() {
    return icon([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 70, 140), 1));
        painter.setBrush(QColor(90, 160, 230));
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(5, 1.5, 6, 13));
        painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(QPointF(8, 8), QPointF(8, 3.5));
        painter.drawLine(QPointF(8, 8), QPointF(11.5, 10));
    });
}

QIcon downloadTime() {
    return icon([](QPainter& painter) {
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawRect(QRectF(1.5, 11.5, 13, 3));
        QPainterPath arrow;
        arrow.moveTo(6, 1);
        arrow.lineTo(10, 1);
        arrow.lineTo(10, 6);
        arrow.lineTo(13, 6);
        // The tip at 11 meets the tray, whose outline around 11.5 starts there.
        arrow.lineTo(8, 11);
        arrow.lineTo(3, 6);
        arrow.lineTo(6, 6);
        arrow.closeSubpath();
        painter.setPen(QPen(QColor(0, 100, 0), 1));
        painter.setBrush(QColor(40, 180, 40));
        painter.drawPath(arrow);
    });
}

QIcon errorReport() {
    return icon([](QPainter& painter) {
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 3.5, 13, 9));
        painter.drawLine(QPointF(1.5, 3.5), QPointF(8, 8.5));
        painter.drawLine(QPointF(14.5, 3.5), QPointF(8, 8.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(210, 0, 0));
        painter.drawEllipse(QRectF(9, 8, 6.5, 6.5));
        drawLetter(painter, QRectF(9, 8, 6.5, 6.5), QStringLiteral("!"), Qt::white, 6);
    });
}

QIcon manual() {
    return icon([](QPainter& painter) {
        drawBook(painter, QColor(0, 90, 160));
        // The box is 11 high, not the cover's 13, so the letter is centred above the pages, which
        // start at 1.5 + 11 = 12.5.
        drawLetter(painter, QRectF(2.5, 1.5, 10, 11), QStringLiteral("?"), Qt::white, 10);
    });
}

QIcon about() {
    return icon([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 50, 130), 1));
        painter.setBrush(QColor(40, 110, 210));
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        drawLetter(painter, QRectF(1.5, 1.5, 13, 13), QStringLiteral("i"), Qt::white, 11);
    });
}

} // namespace tarabus::program_pictures
