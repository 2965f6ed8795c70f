/*
 * Keeps the fixed list of cities, whose order is also the order of the rows in the window.
 */
#include "plugins/morvana/world_cities.h"

namespace morvana {

const std::vector<City>& worldCities() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. A city without a zone of its own takes the one covering it, as Rio de Janeiro does.
    static const std::vector<City> cities{
        {QStringLiteral("Praha"), "Europe/Prague"},
        {QStringLiteral("Londýn"), "Europe/London"},
        {QStringLiteral("Reykjavík"), "Atlantic/Reykjavik"},
        {QStringLiteral("Rio de Janeiro"), "America/Sao_Paulo"},
        {QStringLiteral("New York"), "America/New_York"},
        {QStringLiteral("Los Angeles"), "America/Los_Angeles"},
        {QStringLiteral("Sydney"), "Australia/Sydney"},
        {QStringLiteral("Tokio"), "Asia/Tokyo"},
        {QStringLiteral("Peking"), "Asia/Shanghai"},
        {QStringLiteral("Dillí"), "Asia/Kolkata"},
        {QStringLiteral("Moskva"), "Europe/Moscow"},
        {QStringLiteral("Káhira"), "Africa/Cairo"},
    };
    return cities;
}

} // namespace morvana
