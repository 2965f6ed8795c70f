/*
 * Accepts an input exactly when toCp1250 can encode the whole of it.
 */
#include "tarabus/text/cp1250_validator.h"

#include "tarabus/text/qt_text.h"

namespace tarabus {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
    return toCp1250(input) ? Acceptable : Invalid;
}

} // namespace tarabus
