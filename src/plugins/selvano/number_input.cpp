/*
 * Turns typed Czech number text into a double: "1 024,5" becomes "1024.5", which the C locale
 * reads whatever the system language.
 */
#include "plugins/selvano/number_input.h"

#include <QLocale>
#include <cmath>

namespace selvano {

std::optional<double> parseCzechNumber(const QString& text) {
    QString plain;
    for (const QChar character : text) {
        if (!character.isSpace()) {
            plain += character == u',' ? QChar(u'.') : character;
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace selvano
