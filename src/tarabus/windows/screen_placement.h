#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes so that the user can reach it: a stored position may
// come from another screen layout, or from a settings file edited by hand.
namespace tarabus::screen_placement {

// The position for a window whose frame has `frameSize`, wanted at `wanted`,
// among the screens' available areas (without the task bars and docks): the
// wanted position when the frame lies wholly within the areas there;
// otherwise the nearest position inside the area that the frame overlaps
// most, or inside the first area when it overlaps none. A frame larger than
// its area keeps its top left corner inside it. Without areas nothing moves.
QPoint placeWithin(QPoint wanted, QSize frameSize, const QList<QRect>& availableAreas);

// The same among the desktop's screens, the primary screen first.
QPoint placeOnScreens(QPoint wanted, QSize frameSize);

} // namespace tarabus::screen_placement
