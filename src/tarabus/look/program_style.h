#pragma once

#include <QProxyStyle>

namespace tarabus {

// The application's style as the desktop or the command line chose it, but
// for the icons of the extension buttons of menu bars and tool bars: each
// menu bar makes one at once, loading the image format plugins to do it, yet
// a window whose menus all fit never shows it. Those icons are loaded when
// first shown.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(const QString& styleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace tarabus
