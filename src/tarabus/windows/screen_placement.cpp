#include "tarabus/windows/screen_placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>

namespace tarabus::screen_placement {
namespace {

// Far beyond any screen, yet so near that a frame's edges stay in range.
constexpr int kFarAway = 1 << 24;

QPoint bounded(QPoint point) {
    return {std::clamp(point.x(), -kFarAway, kFarAway), std::clamp(point.y(), -kFarAway, kFarAway)};
}

bool liesWithin(const QRect& frame, const QList<QRect>& areas) {
    QRegion uncovered(frame);
    for (const QRect& area : areas) {
        uncovered -= area;
    }
    return uncovered.isEmpty();
}

qint64 overlap(const QRect& frame, const QRect& area) {
    const QRect common = frame.intersected(area);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

// The nearest coordinate at which a length fits between `start` and `end`.
int fitInto(int wanted, int length, int start, int end) {
    return std::max(start, std::min(wanted, end - length));
}

} // namespace

QPoint placeWithin(QPoint wanted, QSize frameSize, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty()) {
        return wanted;
    }
    const QRect frame(bounded(wanted), frameSize);
    if (liesWithin(frame, availableAreas)) {
        return wanted;
    }
    // max_element keeps the first of equals, so no overlap at all means the first area.
    const QRect& area = *std::ranges::max_element(
        availableAreas, {}, [&frame](const QRect& each) { return overlap(frame, each); });
    return {fitInto(frame.x(), frameSize.width(), area.x(), area.x() + area.width()),
            fitInto(frame.y(), frameSize.height(), area.y(), area.y() + area.height())};
}

QPoint placeOnScreens(QPoint wanted, QSize frameSize) {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas.append(screen->availableGeometry());
        }
    }
    return placeWithin(wanted, frameSize, areas);
}

} // namespace tarabus::screen_placement
