#pragma once

#include "platform/color_dialogs.h"

#include <memory>

class QColorDialog;

namespace tarabus::platform {

// One colour dialog, kept for the whole run, so that its custom colours stay
// between openings.
class QtColorDialogs : public ColorDialogs {
public:
    QtColorDialogs();
    ~QtColorDialogs() override;
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;

private:
    std::unique_ptr<QColorDialog> m_dialog;
};

} // namespace tarabus::platform
