#pragma once

#include <QValidator>

namespace tarabus {

// Refuses, as they are typed or pasted, characters that code page 1250 cannot
// hold, so a text never has to be turned into '?' later.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace tarabus
