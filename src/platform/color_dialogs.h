#pragma once

#include <QColor>
#include <optional>

class QWidget;

namespace tarabus::platform {

// The desktop's colour dialog. Tests install a fake that answers at once.
class ColorDialogs {
public:
    virtual ~ColorDialogs() = default;
    // Nothing when the user cancels.
    virtual std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) = 0;
};

} // namespace tarabus::platform
