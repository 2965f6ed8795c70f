#pragma once

#include "platform/color_dialogs.h"

#include <memory>

class QColorDialog;

namespace tarabus::platform {

// One colour dialog, made when it is first needed and kept for the rest of the
// run, so that its custom colours stay between openings. Making it loads the
// style's icons, which the start of the program has no need to wait for.
class QtColorDialogs : public ColorDialogs {
public:
    QtColorDialogs();
    ~QtColorDialogs() override;
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;

private:
    std::unique_ptr<QColorDialog> m_dialog;
};

} // namespace tarabus::platform
