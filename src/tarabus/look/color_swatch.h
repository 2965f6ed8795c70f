#pragma once

#include "core/colors.h"

#include <QLabel>

namespace tarabus {

// A small caption-less label whose background shows a colour; its accessible
// name gives the colour's red, green and blue. It keeps the colour value
// itself, so that a system colour stays a system colour (and is stored under
// its name) until another colour is chosen.
class ColorSwatch : public QLabel {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent);

    Color color() const { return m_color; }
    void setColor(Color color);
    // The colour as it is drawn, a system colour resolved through the palette.
    QColor shownColor() const;

private:
    Color m_color = 0;
};

} // namespace tarabus
