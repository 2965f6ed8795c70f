/*
 * Paints the play and stop pictures at run time as antialiased polygons on a transparent square
 * pixmap, so no image file is needed.
 */
#include "tarabus/player/player_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace tarabus::player_icons {
namespace {

constexpr int kSide = 16;
const QColor kDarkBlue(0, 0, 128);
const QColor kRed(220, 0, 0);

QIcon drawn(const QPolygonF& shape, const QColor& fill, const QColor& outline) {
    QPixmap picture(kSide, kSide);
    // A new pixmap's pixels are undefined, so they are cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(fill);
    painter.drawPolygon(shape);
    painter.end();
    return QIcon(picture);
}

// The eight corners of a regular octagon with flat sides at top and bottom.
QPolygonF octagon(QPointF centre, double radius) {
    QPolygonF corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Starting pi/8 off the axis keeps the sides flat: with radius 7 around (8, 8), corners 0
        // and 7 share x 14.47, at y 10.68 and 5.32.
        const double angle = std::numbers::pi / 8 + corner * std::numbers::pi / 4;
        corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

} // namespace

QIcon play() {
    return drawn(QPolygonF{{3.5, 2.5}, {13.5, 8.0}, {3.5, 13.5}}, kDarkBlue, kDarkBlue);
}

QIcon stop() {
    return drawn(octagon({8.0, 8.0}, 7.0), kRed, Qt::white);
}

} // namespace tarabus::player_icons
