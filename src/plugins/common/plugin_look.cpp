/*
 * Paints the plugins' shared look through Qt palettes. The application gets its style, colours and
 * window icon in one step, and the label helpers then override the text colour of single labels.
 * Such an override copies the label's palette and changes one role, so the label's other colours
 * stay as they were.
 */
#include "plugins/common/plugin_look.h"

#include "program_icon/program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>

namespace plugin_look {

namespace {

void setTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

void apply(QApplication& application) {
    // Fusion draws every control from the palette, so the colours hold on every desktop.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Window, windowColour);
    palette.setColor(QPalette::WindowText, captionColour);
    palette.setColor(QPalette::Base, boxColour);
    palette.setColor(QPalette::AlternateBase, boxColour.lighter(110));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, placeholderColour);
    palette.setColor(QPalette::Button, boxColour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    // darker(150) divides the colour's brightness by 1.5: the strongest channel, blue, goes from
    // 168 to 112, which leaves white text well readable on a selected row.
    palette.setColor(QPalette::Highlight, windowColour.darker(150));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, boxColour);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    application.setPalette(palette);
    application.setWindowIcon(QIcon(program_icon::picture()));
}

void makeCaption(QLabel& label) {
    setTextColour(label, captionColour);
}

QLabel* newCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    makeCaption(*label);
    return label;
}

// The caption becomes a sibling of `field`, so give the field its parent before this call.
QLabel* newCaptionOf(const QString& text, QWidget& field) {
    QLabel* label = newCaption(text, field.parentWidget());
    label->setBuddy(&field);
    return label;
}

void makeValue(QLabel& label) {
    setTextColour(label, valueColour);
}

} // namespace plugin_look
