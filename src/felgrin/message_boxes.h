#pragma once

#include <optional>

class QString;
class QWidget;

namespace felgrin {

// The message boxes and the one file dialog Felgrin shows. The program uses
// the Qt ones; tests record what would have been shown. Every call returns
// once the box is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box without owner window, with an OK button and no icon.
    virtual void showMessage(const QString& caption, const QString& text) = 0;

    // An error box over `owner`, with an OK button and the error icon.
    virtual void showError(QWidget* owner, const QString& caption, const QString& text) = 0;

    // An information box over `owner`, with an OK button.
    virtual void showInformation(QWidget* owner, const QString& caption, const QString& text) = 0;

    // An error box over `owner` with the buttons "Uložit do souboru…" and
    // "Zavřít"; true when the user chose to save.
    virtual bool offerToSave(QWidget* owner, const QString& caption, const QString& text) = 0;

    // Asks where to save a new file, starting at `suggestedPath`; nothing when
    // the user cancels.
    virtual std::optional<QString> chooseSaveFile(QWidget* owner, const QString& suggestedPath) = 0;
};

} // namespace felgrin
