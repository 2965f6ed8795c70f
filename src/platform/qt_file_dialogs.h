/*
 * Answers each file-open request with a modal QFileDialog made for that one call.
 */
#pragma once

#include "platform/file_dialogs.h"

namespace tarabus::platform {

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> chooseFileToOpen(QWidget* owner, const QString& filter,
                                            const QString& initialFile) override;
};

} // namespace tarabus::platform
