#pragma once

#include <QPushButton>

namespace tarabus {

// A push button that shows a clear ring just inside its edge while it has the
// keyboard focus: on a button as small as the player's, the style's own mark
// of the focus is a change of the edge's colour that the eye does not find.
class FocusRingButton : public QPushButton {
public:
    explicit FocusRingButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tarabus
