#pragma once

#include <QString>

class QWidget;

namespace tarabus::platform {

enum class MessageIcon { None, Error, Warning, Information };

// Modal message boxes with a single OK button. The call returns when the user
// has closed the box. Tests install a recording fake that answers at once.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(QWidget* owner, const QString& text, const QString& caption,
                             MessageIcon icon) = 0;
};

} // namespace tarabus::platform
