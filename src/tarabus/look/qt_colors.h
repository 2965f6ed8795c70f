#pragma once

#include "core/colors.h"

#include <QColor>
#include <QPalette>

namespace tarabus {

// The colour a stored value stands for: an ordinary colour by its three bytes,
// a system colour as the desktop's palette currently draws that element.
QColor toQColor(Color color, const QPalette& palette);

} // namespace tarabus
