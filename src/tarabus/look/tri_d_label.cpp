#include "tarabus/look/tri_d_label.h"

#include "accessible_role/accessible_role.h"

#include <QPainter>

namespace tarabus {
namespace {

constexpr int kBevelWidth = 1;
constexpr int kCaptionIndent = 8;
constexpr int kCaptionTop = 4;

} // namespace

TTriDLabel::TTriDLabel(QWidget* parent, int offset) : QFrame(parent), m_offset(offset) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(kBevelWidth);
    // The frame is drawn around the contents, so the margins make the face.
    setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth + m_offset, kBevelWidth + m_offset);
    // A screen reader meets the frame as the group of the controls on it.
    accessible_role::registerRole(metaObject()->className(), QAccessible::Grouping);
}

// The painted caption is also the group's accessible name.
void TTriDLabel::setCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

// The shadow first, then the face over it, the bevel and the caption.
void TTriDLabel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const QRect face = frameRect();
        painter.fillRect(face.translated(m_offset, m_offset), palette().color(QPalette::Dark));
        painter.fillRect(face, palette().color(QPalette::Button));
    }
    QFrame::paintEvent(event);
    if (m_caption.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(frameRect().adjusted(kCaptionIndent, kCaptionTop, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, m_caption);
}

} // namespace tarabus
