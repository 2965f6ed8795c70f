/*
 * Checks the two written forms of a duration in whole seconds, the Czech words and the clock form,
 * from one shared table so that both are tested on the same values.
 */
#include "plugins/selvano/czech_duration.h"
#include "tests/plugins/qstring_print.h"

#include <gtest/gtest.h>

namespace selvano {
namespace {

struct DurationCase {
    qint64 seconds;
    const char* words;
    const char* clock;
};

void PrintTo(const DurationCase& durationCase, std::ostream* out) {
    *out << durationCase.seconds << " s";
}

class CzechDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(CzechDuration, NamesHoursMinutesAndSecondsInTheRightForm) {
    EXPECT_EQ(czechDuration(GetParam().seconds), QString::fromUtf8(GetParam().words));
    EXPECT_EQ(clockDuration(GetParam().seconds), QString::fromUtf8(GetParam().clock));
}

// Czech has one form for 1, another for 2 to 4 and a third for 0 and from 5 up; 21 and 22 take the
// third too. Parts equal to zero are left out, so 3605 has no minutes, but 0 still gives seconds.
// Hours never turn into days: 360000 is 100:00:00.
INSTANTIATE_TEST_SUITE_P(
    Forms, CzechDuration,
    ::testing::Values(DurationCase{0, "0 sekund", "0:00:00"},
                      DurationCase{1, "1 sekunda", "0:00:01"},
                      DurationCase{4, "4 sekundy", "0:00:04"},
                      DurationCase{5, "5 sekund", "0:00:05"},
                      DurationCase{60, "1 minuta", "0:01:00"},
                      DurationCase{61, "1 minuta a 1 sekunda", "0:01:01"},
                      DurationCase{3605, "1 hodina a 5 sekund", "1:00:05"},
                      DurationCase{3661, "1 hodina, 1 minuta a 1 sekunda", "1:01:01"},
                      DurationCase{7322, "2 hodiny, 2 minuty a 2 sekundy", "2:02:02"},
                      DurationCase{21 * 3600 + 22 * 60, "21 hodin a 22 minut", "21:22:00"},
                      DurationCase{360000, "100 hodin", "100:00:00"}));

} // namespace
} // namespace selvano
