#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

namespace tarabus {

// An icon that `make` makes the first time the icon is painted or asked for a
// picture, and that from then on behaves as the icon made. Until then it
// tells its size as at most `largest`, which is all that laying out a menu or
// a button asks of it. For icons whose making costs the start of the program
// (fonts, image format plugins) and that it does not show right away.
QIcon iconMadeWhenShown(std::function<QIcon()> make, QSize largest);

} // namespace tarabus
