#include "tarabus/look/focus_ring_button.h"

#include <QPainter>

namespace tarabus {
namespace {

constexpr int kRingWidth = 2;

} // namespace

FocusRingButton::FocusRingButton(QWidget* parent) : QPushButton(parent) {}

// The ring is drawn in the colour of a selection, which stands out from the
// face of a button, inside the style's one-pixel edge.
void FocusRingButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kRingWidth));
    painter.setBrush(Qt::NoBrush);
    const int inset = 1 + kRingWidth / 2;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace tarabus
