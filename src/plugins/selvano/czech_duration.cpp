/*
 * Writes a number of seconds either in Czech words or as a clock text. Both split the total by the
 * same divisions and expect it not to be negative. Hours are the largest unit and may run past 24.
 */
#include "plugins/selvano/czech_duration.h"

#include <QStringList>

namespace selvano {

namespace {

struct WordForms {
    const char16_t* one;
    const char16_t* twoToFour;
    const char16_t* many;
};

// Czech looks at the whole number: 1 hodina, 2 to 4 hodiny, 0 and 5 up hodin (also 21, 22 ...).
QString counted(qint64 count, const WordForms& forms) {
    const char16_t* word = count == 1                 ? forms.one
                           : count >= 2 && count <= 4 ? forms.twoToFour
                                                      : forms.many;
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf16(word));
}

constexpr WordForms hours{u"hodina", u"hodiny", u"hodin"};
constexpr WordForms minutes{u"minuta", u"minuty", u"minut"};
constexpr WordForms seconds{u"sekunda", u"sekundy", u"sekund"};

} // namespace

QString czechDuration(qint64 total) {
    const qint64 hourCount = total / 3600;
    // For 3725 seconds, 3725 / 60 is 62 and the remainder by 60 leaves 2 minutes, beside 1 hour
    // and 5 seconds.
    const qint64 minuteCount = total / 60 % 60;
    const qint64 secondCount = total % 60;
    QStringList parts;
    if (hourCount > 0) {
        parts << counted(hourCount, hours);
    }
    if (minuteCount > 0) {
        parts << counted(minuteCount, minutes);
    }
    // The second test guarantees at least one part, which first() and takeLast() below need.
    if (secondCount > 0 || parts.isEmpty()) {
        parts << counted(secondCount, seconds);
    }
    if (parts.size() == 1) {
        return parts.first();
    }
    // The last part is joined by "a" and the others by commas: 3605 gives "1 hodina a 5 sekund".
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" a ") + last;
}

QString clockDuration(qint64 total) {
    // Hours are not padded, so 90000 seconds give "25:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600)
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

} // namespace selvano
