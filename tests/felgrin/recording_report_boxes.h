#pragma once

#include "felgrin/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records every box instead of showing it; each box counts as closed at once.
// The offer to save is answered with `saveWhenOffered`, the save dialog with
// the next of `saveAnswers` (cancelled once they are used up).
class RecordingMessageBoxes : public felgrin::MessageBoxes {
public:
    enum class Kind { Message, Error, Information, OfferToSave, SaveDialog };
    struct Shown {
        Kind kind;
        QWidget* owner;
        QString caption;
        QString text; // the suggested path for the save dialog
    };

    void showMessage(const QString& caption, const QString& text) override {
        shown.append({Kind::Message, nullptr, caption, text});
    }
    void showError(QWidget* owner, const QString& caption, const QString& text) override {
        shown.append({Kind::Error, owner, caption, text});
    }
    void showInformation(QWidget* owner, const QString& caption, const QString& text) override {
        shown.append({Kind::Information, owner, caption, text});
    }
    bool offerToSave(QWidget* owner, const QString& caption, const QString& text) override {
        shown.append({Kind::OfferToSave, owner, caption, text});
        return saveWhenOffered;
    }
    std::optional<QString> chooseSaveFile(QWidget* owner, const QString& suggestedPath) override {
        shown.append({Kind::SaveDialog, owner, QString(), suggestedPath});
        if (saveAnswers.isEmpty()) {
            return std::nullopt;
        }
        return saveAnswers.takeFirst();
    }

    QList<Shown> shown;
    bool saveWhenOffered = false;
    QStringList saveAnswers;
};
