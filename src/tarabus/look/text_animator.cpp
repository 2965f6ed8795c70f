/*
 * Shows a caption whose letters pulse and whose colour shifts, driven by a timer that runs only
 * while the widget is visible. Each tick advances the step, computes the whole frame from it and
 * asks for a repaint; painting only reads the stored frame. Slots are measured at the largest
 * letter size, both for the widget's size and for painting, so the two agree.
 */
#include "tarabus/look/text_animator.h"

#include "accessible_role/accessible_role.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace tarabus {
namespace {

constexpr int kStepMilliseconds = 60;
constexpr int kSmallestSize = 12;
constexpr int kLargestSize = 18;
constexpr int kPulseSteps = 6;
constexpr int kLetterLag = 1;
constexpr int kColorSteps = 40;

text_animation::Rgb toRgb(QColor color) {
    return {color.red(), color.green(), color.blue()};
}

} // namespace

// The frame is computed from the settings, so the settings member has to stay declared before it:
// members are initialised in the order of declaration. The letter count fixes how many sizes a
// frame holds, one for each character of the caption.
TTextAnimator::TTextAnimator(const QString& caption, const QFont& font, QColor startColor,
                             QColor stopColor, QWidget* parent)
    : QWidget(parent), m_caption(caption),
      m_font(font), m_settings{static_cast<int>(caption.size()),
                               kSmallestSize,
                               kLargestSize,
                               kPulseSteps,
                               kLetterLag,
                               toRgb(startColor),
                               toRgb(stopColor),
                               kColorSteps},
      m_frame(text_animation::frameAt(0, m_settings)) {
    m_tmrAnimace = new QTimer(this);
    m_tmrAnimace->setObjectName(QStringLiteral("tmrAnimace"));
    m_tmrAnimace->setInterval(kStepMilliseconds);
    connect(m_tmrAnimace, &QTimer::timeout, this, &TTextAnimator::tmrAnimaceTimer);
    resize(sizeHint());
    // The letters are painted one by one; a screen reader reads the caption.
    accessible_role::registerRole(metaObject()->className(), QAccessible::StaticText);
    setAccessibleName(caption);
}

QColor TTextAnimator::currentColor() const {
    return QColor(m_frame.color.red, m_frame.color.green, m_frame.color.blue);
}

// The step is kept while the caption is hidden, so the animation goes on from where it stopped.
void TTextAnimator::tmrAnimaceTimer() {
    m_step = text_animation::nextStep(m_step, m_settings);
    m_frame = text_animation::frameAt(m_step, m_settings);
    update();
}

QFont TTextAnimator::letterFont(int pointSize) const {
    QFont font = m_font;
    font.setPointSize(pointSize);
    return font;
}

int TTextAnimator::slotWidth(QChar letter) const {
    return QFontMetrics(letterFont(kLargestSize)).horizontalAdvance(letter);
}

QSize TTextAnimator::sizeHint() const {
    int width = 0;
    for (const QChar letter : m_caption) {
        width += slotWidth(letter);
    }
    return {width, QFontMetrics(letterFont(kLargestSize)).height()};
}

// Every letter stands on one base line and in the middle of its slot.
void TTextAnimator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(currentColor());
    // Taken from the largest font, not the current one, so the base line stays put while letters
    // grow and shrink.
    const int baseLine = QFontMetrics(letterFont(kLargestSize)).ascent();
    int slotLeft = 0;
    for (qsizetype index = 0; index < m_caption.size(); ++index) {
        const QChar letter = m_caption.at(index);
        const QFont font = letterFont(m_frame.letterSizes.at(static_cast<std::size_t>(index)));
        painter.setFont(font);
        const int width = slotWidth(letter);
        const int letterWidth = QFontMetrics(font).horizontalAdvance(letter);
        // Half of the spare width goes to the left: a letter 8 wide in a slot of 12 starts 2
        // pixels in. The next slot starts after the full width, whatever the letter's present
        // size.
        painter.drawText(slotLeft + (width - letterWidth) / 2, baseLine, QString(letter));
        slotLeft += width;
    }
}

void TTextAnimator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_tmrAnimace->start();
}

// A hidden caption costs nothing: the program keeps closed about boxes.
void TTextAnimator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_tmrAnimace->stop();
}

} // namespace tarabus
