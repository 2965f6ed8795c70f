#include "tests/tarabus/fakes/recording_message_boxes.h"

namespace tarabus::testing {

void RecordingMessageBoxes::showMessage(QWidget* owner, const QString& text, const QString& caption,
                                        platform::MessageIcon icon) {
    shown.push_back({owner, text, caption, icon});
    if (whenShown) {
        // A copy: the callback may show a further box, which grows `shown`.
        const ShownMessage message = shown.back();
        whenShown(message);
    }
}

} // namespace tarabus::testing
