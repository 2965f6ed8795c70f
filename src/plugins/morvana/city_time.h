#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace morvana {

// What the window shows for one city at one moment.
struct CityTime {
    bool zoneKnown = false; // false when the system has no data for the zone
    QString time;           // "07:05:09"
    QString date;           // "pondělí 21. 12. 2026"
    QString offset;         // "UTC+1", "UTC+5:30", "UTC-3", "UTC"
    bool daylightTime = false;
};

// The local time in the zone `zoneId` at the instant `utc`.
CityTime cityTimeAt(const QByteArray& zoneId, const QDateTime& utc);

} // namespace morvana
