/*
 * Puts the rules for a contact into Czech messages, reporting only the first problem in the order
 * name, phone, e-mail. What a field may hold is decided by checkField, which formatAddressBook
 * applies too, so a contact accepted here is not refused for its characters when the book is
 * saved.
 */
#include "plugins/tobuna/contact_check.h"

namespace tobuna {

namespace {

std::optional<QString> fieldProblem(const QString& caption, const std::u16string& field) {
    const FieldCheck check = checkField(field);
    switch (check.problem) {
    case FieldProblem::None:
        return std::nullopt;
    case FieldProblem::Separator:
        return QStringLiteral("Pole „%1“ nesmí obsahovat tabulátor, konec řádku ani jiný "
                              "řídicí znak.")
            .arg(caption);
    // The character is named because the user can see and replace it; fromUcs4 also handles one
    // beyond U+FFFF, which needs two UTF-16 units.
    case FieldProblem::OutsideCodePage:
        return QStringLiteral("Znak „%1“ v poli „%2“ nejde uložit: adresář ukládá jen znaky "
                              "české kódové stránky 1250. Použijte prosím jiný znak.")
            .arg(QString::fromUcs4(&check.character, 1), caption);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> contactProblem(const Contact& contact) {
    if (contact.name.empty()) {
        return QStringLiteral("Vyplňte prosím jméno.");
    }
    if (auto problem = fieldProblem(QStringLiteral("Jméno"), contact.name)) {
        return problem;
    }
    if (auto problem = fieldProblem(QStringLiteral("Telefon"), contact.phone)) {
        return problem;
    }
    return fieldProblem(QStringLiteral("E-mail"), contact.email);
}

} // namespace tobuna
