#pragma once

#include <QColor>

class QApplication;
class QLabel;
class QString;
class QWidget;

// The calm look of the main window of Tarabus, shared by its plugins: a steel-blue
// window, light blue text boxes, light captions and yellow values. Captions and
// values are a shade lighter than the main window's silver and yellow, so that
// every text stands out from its ground at least 4.5 : 1 and stays readable.
namespace plugin_look {

inline const QColor windowColour{56, 112, 168};
inline const QColor boxColour{168, 200, 240};
inline const QColor captionColour{255, 255, 255};
inline const QColor valueColour{255, 255, 0};
// Hints inside the empty text boxes.
inline const QColor placeholderColour{40, 80, 120};

// Gives the whole application the look and the program's picture as its
// windows' icon; call it once before the first window.
void apply(QApplication& application);

// Silver text for a caption before a value.
void makeCaption(QLabel& label);
// A new label of `parent` with `text` as such a caption.
QLabel* newCaption(const QString& text, QWidget* parent);
// A caption that names `field`: a screen reader reads it as the field's name,
// and its access key ("&" before a letter of `text`) takes the focus there.
QLabel* newCaptionOf(const QString& text, QWidget& field);
// Yellow text for a value or a message the user should notice.
void makeValue(QLabel& label);

} // namespace plugin_look
