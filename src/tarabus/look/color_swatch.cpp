#include "tarabus/look/color_swatch.h"

#include "tarabus/look/qt_colors.h"

#include <QApplication>

namespace tarabus {

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setColor(m_color);
}

void ColorSwatch::setColor(Color color) {
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shownColor());
    setPalette(palette);
}

// Resolved through the application's palette: the swatch's own palette has
// its window colour changed.
QColor ColorSwatch::shownColor() const {
    return toQColor(m_color, QApplication::palette(this));
}

} // namespace tarabus
