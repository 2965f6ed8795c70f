#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace morvana {

struct City {
    QString name;      // in Czech, as the window shows it
    QByteArray zoneId; // IANA time zone
};

// The cities of the window, from Prague westwards round the world.
const std::vector<City>& worldCities();

} // namespace morvana
