#include "tarabus/text/regional_format.h"

#include <QLocale>

namespace tarabus::regional_format {
namespace {

bool isZoneOrBlank(QChar character) {
    return character == QLatin1Char('t') || character.isSpace();
}

// The long time format without its time-zone field (a run of "t"): the field
// and the blanks around it become one space. A plain loop, as this runs at
// every clock tick.
QString longTimeFormat() {
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString result;
    for (qsizetype start = 0; start < format.size();) {
        qsizetype end = start;
        bool zone = false;
        while (end < format.size() && isZoneOrBlank(format[end])) {
            zone = zone || format[end] == QLatin1Char('t');
            ++end;
        }
        if (end == start) {
            result += format[start++];
            continue;
        }
        result += zone ? QStringLiteral(" ") : format.mid(start, end - start);
        start = end;
    }
    return result.trimmed();
}

} // namespace

QString longDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString longTime(const QTime& time) {
    return QLocale::system().toString(time, longTimeFormat());
}

QString shortDateTime(const QDateTime& moment) {
    const QString date = QLocale::system().toString(moment.date(), QLocale::ShortFormat);
    if (moment.time() == QTime(0, 0)) {
        return date;
    }
    return date + QLatin1Char(' ') + longTime(moment.time());
}

} // namespace tarabus::regional_format
