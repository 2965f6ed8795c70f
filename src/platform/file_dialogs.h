#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tarabus::platform {

// The desktop's file-open dialog. Tests install a fake that answers at once.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // `filter` in the form "Soubory MP3|*.mp3"; nothing when the user cancels.
    // The answer is the full path of the chosen or typed name, which need not
    // name an existing file.
    virtual std::optional<QString> chooseFileToOpen(QWidget* owner, const QString& filter,
                                                    const QString& initialFile) = 0;
};

} // namespace tarabus::platform
