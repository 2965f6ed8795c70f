/*
 * Turns the user's saved settings into the palettes and font of the two widgets it is given. Each
 * step changes a copy of what the widget has now and sets it back, so the box keeps its new text
 * colour when its background follows.
 */
#include "tarabus/look/appearance.h"

#include "core/colors.h"
#include "tarabus/look/qt_colors.h"

#include <QWidget>

namespace tarabus {
namespace {

void setColor(QWidget& widget, QPalette::ColorRole role, const std::string& colorText) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(stringToColor(colorText), palette));
    widget.setPalette(palette);
}

} // namespace

void applyAppearance(const UserSettings& settings, QWidget& client, QWidget& memoBox) {
    setColor(memoBox, QPalette::Text, settings.BarvaPisma);
    setColor(client, QPalette::Window, settings.BarvaAplikace);
    setColor(memoBox, QPalette::Base, settings.BarvaBoxu);
    QFont font = memoBox.font();
    // A size of zero or less keeps the present one, because Qt requires a point size above zero.
    if (settings.VelikostPisma > 0) {
        font.setPointSize(settings.VelikostPisma);
    }
    font.setBold(settings.TucnePismo);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    memoBox.setFont(font);
}

} // namespace tarabus
