#pragma once

#include "platform/color_dialogs.h"
#include "platform/file_dialogs.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarabus::testing {

// Answers every file dialog at once with `answer` and remembers what it was
// asked: the filter and the file the dialog would have opened on.
class RecordingFileDialogs : public platform::FileDialogs {
public:
    struct Request {
        QString filter;
        QString initialFile;
    };

    std::optional<QString> chooseFileToOpen(QWidget* owner, const QString& filter,
                                            const QString& initialFile) override;

    std::optional<QString> answer;
    std::vector<Request> requests;
};

// Answers every colour dialog at once with `answer` (nothing = cancelled)
// and remembers the colour each one opened with.
class RecordingColorDialogs : public platform::ColorDialogs {
public:
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;

    std::optional<QColor> answer;
    std::vector<QColor> initialColors;
};

} // namespace tarabus::testing
