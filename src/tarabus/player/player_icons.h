#pragma once

#include <QIcon>

// The pictures of the player's buttons, drawn by the program itself.
namespace tarabus::player_icons {

// A dark blue triangle pointing right.
QIcon play();
// A red octagonal stop sign.
QIcon stop();

} // namespace tarabus::player_icons
