#pragma once

class QString;
class QWidget;

namespace felgrin {

// The message boxes Felgrin shows. The program uses the Qt ones; tests record
// what would have been shown. Both calls return once the box is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box without owner window, with an OK button and no icon.
    virtual void showMessage(const QString& caption, const QString& text) = 0;

    // An error box over `owner`, with an OK button and the error icon.
    virtual void showError(QWidget* owner, const QString& caption, const QString& text) = 0;
};

} // namespace felgrin
