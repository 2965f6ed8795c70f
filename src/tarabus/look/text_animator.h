#pragma once

#include "tarabus/look/text_animation.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

namespace tarabus {

// An animated caption: its letters pulse in size one after another and its
// colour moves between a start and a stop colour while it is shown. Each
// letter keeps its own slot, wide enough for the letter at its largest, so
// the caption never moves sideways or overlaps itself.
class TTextAnimator : public QWidget {
    Q_OBJECT
public:
    TTextAnimator(const QString& caption, const QFont& font, QColor startColor, QColor stopColor,
                  QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    QColor currentColor() const;
    // The letters' point sizes of the frame on screen.
    const std::vector<int>& letterSizes() const { return m_frame.letterSizes; }
    // One step of the animation; the timer calls it while the caption is shown.
    void tmrAnimaceTimer();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QFont letterFont(int pointSize) const;
    int slotWidth(QChar letter) const;

    QString m_caption;
    QFont m_font;
    text_animation::Settings m_settings;
    int m_step = 0;
    text_animation::Frame m_frame;
    QTimer* m_tmrAnimace = nullptr;
};

} // namespace tarabus
