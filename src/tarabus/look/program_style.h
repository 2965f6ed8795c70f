#pragma once

#include <QProxyStyle>

namespace tarabus {

// The application's style as the desktop or the command line chose it, but
// - for the icons of the extension buttons of menu bars and tool bars: each
//   menu bar makes one at once, loading the image format plugins to do it,
//   yet a window whose menus all fit never shows it. Those icons are loaded
//   when first shown.
// - for the menu bar walked with the keyboard: the title the keys stand on
//   is highlighted as an open menu's title is, also when no menu is open
//   (after Alt, or after Escape has closed the menu), where some styles show
//   nothing at all.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(const QString& styleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace tarabus
