/*
 * Checks cityTimeAt against fixed UTC instants, so the expected texts depend neither on the
 * machine's clock nor on its own time zone. Each table row goes through one parameterised test,
 * which parses the instant and compares the returned CityTime field by field, so that a failure
 * names the field that differs. A separate loop asks Qt about the zone of each listed city and so
 * ties the city list to the time zone data of the system that runs the tests.
 */
#include "plugins/morvana/city_time.h"
#include "plugins/morvana/world_cities.h"
#include "tests/plugins/qstring_print.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace morvana {
namespace {

struct ClockCase {
    const char* zone;
    const char* utc; // ISO 8601 instant
    CityTime expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the failing
// row.
void PrintTo(const ClockCase& clockCase, std::ostream* out) {
    *out << clockCase.zone << " at " << clockCase.utc;
}

class CityClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(CityClock, ShowsTheLocalTimeOfTheZoneAtTheInstant) {
    // The trailing Z makes Qt::ISODate yield a UTC time. A mistyped instant in the table gives an
    // invalid QDateTime and ends the case here.
    const QDateTime utc = QDateTime::fromString(QString::fromLatin1(GetParam().utc), Qt::ISODate);
    ASSERT_TRUE(utc.isValid());
    const CityTime shown = cityTimeAt(GetParam().zone, utc);
    const CityTime& expected = GetParam().expected;
    EXPECT_EQ(shown.zoneKnown, expected.zoneKnown);
    EXPECT_EQ(shown.time, expected.time);
    EXPECT_EQ(shown.date, expected.date);
    EXPECT_EQ(shown.offset, expected.offset);
    EXPECT_EQ(shown.daylightTime, expected.daylightTime);
}

// The Prague rows stand on both sides of a clock change: in March 01:59:59 is followed by
// 03:00:00, in October 02:59:59 by 02:00:00. New York at 03:00Z minus five hours is 22:00 in the
// previous year, and Sydney is already in the next day. Minutes appear in the offset only when
// needed, as in UTC+5:30, and a zero offset is plain UTC. The unknown zone expects a
// value-initialised CityTime.
INSTANTIATE_TEST_SUITE_P(
    Zones, CityClock,
    ::testing::Values(ClockCase{"Asia/Tokyo",
                                "2026-12-21T00:00:00Z",
                                {true, "09:00:00", "pondělí 21. 12. 2026", "UTC+9", false}},
                      ClockCase{"Europe/Prague",
                                "2026-03-29T00:59:59Z",
                                {true, "01:59:59", "neděle 29. 3. 2026", "UTC+1", false}},
                      ClockCase{"Europe/Prague",
                                "2026-03-29T01:00:00Z",
                                {true, "03:00:00", "neděle 29. 3. 2026", "UTC+2", true}},
                      ClockCase{"Europe/Prague",
                                "2026-10-25T00:59:59Z",
                                {true, "02:59:59", "neděle 25. 10. 2026", "UTC+2", true}},
                      ClockCase{"Europe/Prague",
                                "2026-10-25T01:00:00Z",
                                {true, "02:00:00", "neděle 25. 10. 2026", "UTC+1", false}},
                      ClockCase{"America/New_York",
                                "2026-01-01T03:00:00Z",
                                {true, "22:00:00", "středa 31. 12. 2025", "UTC-5", false}},
                      ClockCase{"Asia/Kolkata",
                                "2026-07-01T12:00:00Z",
                                {true, "17:30:00", "středa 1. 7. 2026", "UTC+5:30", false}},
                      ClockCase{"Atlantic/Reykjavik",
                                "2026-07-01T12:00:00Z",
                                {true, "12:00:00", "středa 1. 7. 2026", "UTC", false}},
                      ClockCase{"Australia/Sydney",
                                "2026-12-21T13:30:05Z",
                                {true, "00:30:05", "úterý 22. 12. 2026", "UTC+11", true}},
                      ClockCase{"Mars/Olympus_Mons", "2026-12-21T00:00:00Z", {}}));

TEST(WorldCities, EveryCityHasAZoneTheSystemKnows) {
    for (const City& city : worldCities()) {
        EXPECT_TRUE(QTimeZone(city.zoneId).isValid()) << city.zoneId.constData();
    }
}

} // namespace
} // namespace morvana
