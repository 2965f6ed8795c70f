/*
 * Shows a single reusable colour dialog modally, lending it to the caller's window for each call
 * and returning the accepted colour.
 */
#include "platform/qt_color_dialogs.h"

#include <QColorDialog>

namespace tarabus::platform {

QtColorDialogs::QtColorDialogs() = default;

QtColorDialogs::~QtColorDialogs() = default;

std::optional<QColor> QtColorDialogs::chooseColor(QWidget* owner, const QColor& initial) {
    if (m_dialog == nullptr) {
        m_dialog = std::make_unique<QColorDialog>();
    }
    m_dialog->setParent(owner, m_dialog->windowFlags());
    m_dialog->setCurrentColor(initial);
    const bool chosen = m_dialog->exec() == QDialog::Accepted;
    // Left as the owner's child, the dialog would be deleted with that window while m_dialog still
    // pointed to it.
    m_dialog->setParent(nullptr, m_dialog->windowFlags());
    if (!chosen) {
        return std::nullopt;
    }
    return m_dialog->selectedColor();
}

} // namespace tarabus::platform
