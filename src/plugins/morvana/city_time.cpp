/*
 * Turns one instant into the texts of a city's clock: time, Czech date, offset and daylight flag,
 * each worked out for the same instant and zone. A zone that Qt cannot load gives a default
 * CityTime, whose zoneKnown is false.
 */
#include "plugins/morvana/city_time.h"

#include <QTimeZone>
#include <array>
#include <cstdlib>

namespace morvana {

namespace {

// Our own table, so the window speaks Czech whatever the system's locale.
QString czechWeekday(int dayOfWeek) {
    static const std::array<QString, 7> names{QStringLiteral("pondělí"), QStringLiteral("úterý"),
                                              QStringLiteral("středa"),  QStringLiteral("čtvrtek"),
                                              QStringLiteral("pátek"),   QStringLiteral("sobota"),
                                              QStringLiteral("neděle")};
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so Sunday reads index 6. An invalid
    // date has day 0, for which at() throws.
    return names.at(static_cast<std::size_t>(dayOfWeek - 1));
}

QString offsetText(int offsetSeconds) {
    if (offsetSeconds == 0) {
        return QStringLiteral("UTC");
    }
    // The sign is dropped before dividing and written separately: -12600 seconds make 210 minutes,
    // shown as UTC-3:30.
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text =
        QStringLiteral("UTC%1%2").arg(QChar(offsetSeconds < 0 ? u'-' : u'+')).arg(minutes / 60);
    if (minutes % 60 != 0) {
        // Padded to two digits, and left out altogether for whole hours.
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

CityTime cityTimeAt(const QByteArray& zoneId, const QDateTime& utc) {
    const QTimeZone zone(zoneId);
    if (!zone.isValid()) {
        return {};
    }
    const QDateTime local = utc.toTimeZone(zone);
    const QDate date = local.date();
    return CityTime{
        true,
        local.time().toString(QStringLiteral("HH:mm:ss")),
        QStringLiteral("%1 %2. %3. %4")
            .arg(czechWeekday(date.dayOfWeek()))
            .arg(date.day())
            .arg(date.month())
            .arg(date.year()),
        offsetText(zone.offsetFromUtc(utc)),
        zone.isDaylightTime(utc),
    };
}

} // namespace morvana
