#pragma once

#include "felgrin/message_boxes.h"

#include <QList>
#include <QString>

// Records every box instead of showing it; each box counts as closed at once.
class RecordingMessageBoxes : public felgrin::MessageBoxes {
public:
    enum class Kind { Message, Error };
    struct Shown {
        Kind kind;
        QWidget* owner;
        QString caption;
        QString text;
    };

    void showMessage(const QString& caption, const QString& text) override {
        shown.append({Kind::Message, nullptr, caption, text});
    }
    void showError(QWidget* owner, const QString& caption, const QString& text) override {
        shown.append({Kind::Error, owner, caption, text});
    }

    QList<Shown> shown;
};
