#include "tarabus/cp1250_validator.h"

#include "tarabus/qt_text.h"

namespace tarabus {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
    return toCp1250(input) ? Acceptable : Invalid;
}

} // namespace tarabus
