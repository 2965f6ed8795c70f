#pragma once

#include "platform/message_boxes.h"

#include <functional>
#include <vector>

namespace tarabus::testing {

struct ShownMessage {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    platform::MessageIcon icon = platform::MessageIcon::None;
};

// Remembers every box the program shows and returns at once, as if the user
// had pressed OK straight away. `whenShown`, if set, runs while the box is
// "open", so a test can look at the windows at that moment or act in them.
class RecordingMessageBoxes : public platform::MessageBoxes {
public:
    void showMessage(QWidget* owner, const QString& text, const QString& caption,
                     platform::MessageIcon icon) override;

    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage&)> whenShown;
};

} // namespace tarabus::testing
