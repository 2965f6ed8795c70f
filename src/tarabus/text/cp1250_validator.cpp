/*
 * Checks text against code page 1250; validate() keeps the first character that does not fit, and
 * the inputRejected handler shows it in a hint.
 */
#include "tarabus/text/cp1250_validator.h"

#include "tarabus/text/refused_character_hint.h"

#include <QLineEdit>

namespace tarabus {

Cp1250Validator::Cp1250Validator(QObject* parent) : QValidator(parent) {
    if (auto* edit = qobject_cast<QLineEdit*>(parent)) {
        connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
            if (!m_lastRefused.isEmpty()) {
                showRefusedCharacterHint(*edit, QPoint(0, edit->height()), m_lastRefused);
            }
        });
    }
}

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
    const QString refused = firstRefusedCharacter(input);
    if (refused.isEmpty()) {
        return Acceptable;
    }
    // Stored before Invalid is returned, since the edit emits inputRejected only after that.
    m_lastRefused = refused;
    return Invalid;
}

} // namespace tarabus
