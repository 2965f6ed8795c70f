#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace tarabus {

// The first character of `text` (a whole surrogate pair for a character
// beyond the first plane) that code page 1250 cannot hold; empty when every
// character fits.
QString firstRefusedCharacter(const QString& text);

// Tells the user at once, in a tip at `position` of `where`, that `character`
// cannot be typed and why: the program keeps every text in code page 1250.
void showRefusedCharacterHint(QWidget& where, const QPoint& position, const QString& character);

} // namespace tarabus
