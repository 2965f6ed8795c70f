#pragma once

#include <QColor>

class QApplication;
class QLabel;
class QString;
class QWidget;

// The calm look of the main window of Tarabus, shared by its plugins: a steel-blue
// window, light blue text boxes, silver captions and yellow values.
namespace plugin_look {

inline const QColor windowColour{56, 112, 168};
inline const QColor boxColour{168, 200, 240};
inline const QColor captionColour{192, 192, 192};
inline const QColor valueColour{232, 232, 0};

// Gives the whole application the look; call it once before the first window.
void apply(QApplication& application);

// Silver text for a caption before a value.
void makeCaption(QLabel& label);
// A new label of `parent` with `text` as such a caption.
QLabel* newCaption(const QString& text, QWidget* parent);
// Yellow text for a value or a message the user should notice.
void makeValue(QLabel& label);

} // namespace plugin_look
