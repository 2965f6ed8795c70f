#include "tarabus/text/regional_format.h"

#include <QLocale>
#include <QRegularExpression>

namespace tarabus::regional_format {
namespace {

QString longTimeFormat() {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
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
