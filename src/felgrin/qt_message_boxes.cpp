/*
 * Shows Felgrin's dialogs with Qt, each modal, so a call returns only once its box is closed.
 * Where the ready-made QMessageBox functions lack the needed icon or buttons, the box is built by
 * hand and run with exec().
 */
#include "felgrin/qt_message_boxes.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace felgrin {

void QtMessageBoxes::showMessage(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::showError(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
}

void QtMessageBoxes::showInformation(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::information(owner, caption, text, QMessageBox::Ok);
}

bool QtMessageBoxes::offerToSave(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, owner);
    // Kept because a button with its own text has no standard code to compare; the answer is found
    // by comparing pointers.
    QPushButton* save =
        box.addButton(QStringLiteral("Uložit do souboru…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Zavřít"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    // Escape counts as the button with the reject role, so it gives false as "Zavřít" does.
    return box.clickedButton() == save;
}

std::optional<QString> QtMessageBoxes::chooseSaveFile(QWidget* owner,
                                                      const QString& suggestedPath) {
    const QString path =
        QFileDialog::getSaveFileName(owner, QStringLiteral("Uložit chyby"), suggestedPath,
                                     QStringLiteral("Textové soubory (*.txt)"));
    // A cancelled dialog gives a null string.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace felgrin
