/*
 * Finds a character outside code page 1250 by converting the text one character at a time, and
 * names it in a tooltip.
 */
#include "tarabus/text/refused_character_hint.h"

#include "tarabus/text/qt_text.h"

#include <QToolTip>
#include <QWidget>

namespace tarabus {

QString firstRefusedCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end has no partner and is tested alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!toCp1250(character)) {
            return character;
        }
        // Together with the loop's own step, a pair at index 3 continues at 5, past its low half.
        i += length - 1;
    }
    return QString();
}

void showRefusedCharacterHint(QWidget& where, const QPoint& position, const QString& character) {
    QToolTip::showText(where.mapToGlobal(position),
                       QStringLiteral("Znak „%1“ nejde napsat: Tarabus umí jen znaky kódování "
                                      "Windows-1250, tedy česká, slovenská a další "
                                      "středoevropská písmena. Azbuku, emoji a jiné znaky "
                                      "napište jinak, třeba latinkou.")
                           .arg(character),
                       &where);
}

} // namespace tarabus
