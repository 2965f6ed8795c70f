/*
 * Stores what each dialog was asked, then hands back the preset `answer`, which stays in place for
 * later calls; the owner widget is ignored.
 */
#include "tests/tarabus/fakes/recording_dialogs.h"

namespace tarabus::testing {

std::optional<QString> RecordingFileDialogs::chooseFileToOpen(QWidget*, const QString& filter,
                                                              const QString& initialFile) {
    requests.push_back(Request{filter, initialFile});
    return answer;
}

std::optional<QColor> RecordingColorDialogs::chooseColor(QWidget*, const QColor& initial) {
    initialColors.push_back(initial);
    return answer;
}

} // namespace tarabus::testing
