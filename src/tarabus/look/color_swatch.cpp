#include "tarabus/look/color_swatch.h"

#include "tarabus/look/qt_colors.h"

#include <QApplication>

namespace tarabus {

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setColor(m_color);
}

// A screen reader cannot see the colour, so the swatch tells it in numbers.
void ColorSwatch::setColor(Color color) {
    m_color = color;
    const QColor shown = shownColor();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shown);
    setPalette(palette);
    setAccessibleName(QStringLiteral("Barva: červená %1, zelená %2, modrá %3")
                          .arg(shown.red())
                          .arg(shown.green())
                          .arg(shown.blue()));
}

// Resolved through the application's palette: the swatch's own palette has
// its window colour changed.
QColor ColorSwatch::shownColor() const {
    return toQColor(m_color, QApplication::palette(this));
}

} // namespace tarabus
