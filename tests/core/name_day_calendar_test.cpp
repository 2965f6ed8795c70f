/*
 * Checks nameDayOf in three ways: against listed dates, over each day of a leap year, and with
 * dates that do not exist. The expected texts are written in UTF-8 and go through cp first,
 * because the calendar answers in code page 1250.
 */
#include "core/name_day_calendar.h"
#include "tests/core/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace tarabus {
namespace {

using testing::cp;

struct ListedDay {
    int month;
    int day;
    const char* utf8Text;
};

// googletest finds this by argument-dependent lookup and shows the date in failure messages
// instead of raw bytes.
void PrintTo(const ListedDay& c, std::ostream* out) {
    *out << c.day << "." << c.month << ".";
}

class NameDayOfListedDates : public ::testing::TestWithParam<ListedDay> {};

TEST_P(NameDayOfListedDates, IsTheListedTextByteForByte) {
    const auto& c = GetParam();
    // The result is an optional; compared with a string, an empty one is simply unequal, so a
    // missing text fails the test without being dereferenced.
    EXPECT_EQ(nameDayOf(c.month, c.day), cp(c.utf8Text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameDayOfListedDates,
    ::testing::Values(
        ListedDay{1, 1, "Nový rok"}, ListedDay{1, 6, "Tři králové"}, ListedDay{1, 31, "Marika"},
        ListedDay{2, 1, "Hynek"}, ListedDay{2, 2, "Nela - Hromnice"}, ListedDay{2, 17, "Miroslava"},
        ListedDay{2, 28, "Lumír"}, ListedDay{2, 29, "Horymír"}, ListedDay{3, 1, "Bedřich"},
        ListedDay{3, 14, "Rút/Matylda"}, ListedDay{3, 31, "Kvido"}, ListedDay{4, 5, "Miroslava"},
        ListedDay{4, 30, "Blahoslav"}, ListedDay{5, 1, "Svátek práce"},
        ListedDay{5, 8, "St. svátek"}, ListedDay{5, 29, "Maxmilián/Maxim"},
        ListedDay{6, 29, "Petr a Pavel"}, ListedDay{6, 30, "Šárka"},
        ListedDay{7, 5, "Cyril a Metoděj(St. svátek)"},
        ListedDay{7, 6, "Mistr Jan Hus, 1415(St. svátek)"}, ListedDay{8, 24, "Bartoloměj"},
        ListedDay{9, 1, "Linda/Samuel"}, ListedDay{9, 28, "Václav"},
        ListedDay{10, 28, "St. svátek"}, ListedDay{10, 31, "Štěpánka"},
        ListedDay{11, 2, "Památka zesnulých"}, ListedDay{11, 30, "Ondřej"},
        ListedDay{12, 24, "Adam a Eva(Štědrý den)"}, ListedDay{12, 25, "1. sv. vánoční"},
        ListedDay{12, 26, "2. sv. vánoční(Štěpán)"}, ListedDay{12, 31, "Silvestr"}));

TEST(NameDayCalendar, EveryDayOfALeapYearHasItsOwnText) {
    std::map<std::string, int> datesPerText;
    int dayCount = 0;
    // 2028 is a leap year, so the walk includes 29 February and comes to 366 days.
    const std::chrono::sys_days leapYearEnd{std::chrono::year{2028} / 12 / 31};
    // sys_days counts days, so adding one steps over month ends by itself: 31.1. is followed by
    // 1.2. The last day is included.
    for (std::chrono::sys_days date{std::chrono::year{2028} / 1 / 1}; date <= leapYearEnd;
         date += std::chrono::days{1}) {
        const std::chrono::year_month_day ymd{date};
        const int month = static_cast<int>(unsigned{ymd.month()});
        const int day = static_cast<int>(unsigned{ymd.day()});
        const auto text = nameDayOf(month, day);
        // ASSERT leaves the test here, before the lines below dereference an empty result.
        ASSERT_TRUE(text.has_value()) << day << "." << month << ".";
        ASSERT_FALSE(text->empty()) << day << "." << month << ".";
        ++datesPerText[*text];
        ++dayCount;
    }
    EXPECT_EQ(dayCount, 366);
    // A text shifted by one day would stand twice; only these two do by design.
    for (const auto& [text, dates] : datesPerText) {
        // Miroslava stands on 17.2. and 5.4., "St. svátek" on 8.5. and 28.10. A text that merely
        // contains "St. svátek", such as that of 5.7., is a different key.
        const bool twice = text == cp("Miroslava") || text == cp("St. svátek");
        EXPECT_EQ(dates, twice ? 2 : 1) << text;
    }
}

TEST(NameDayCalendar, ImpossibleDatesHaveNoText) {
    // The first pair gives the list its element type; the others are converted to it.
    for (const auto& [month, day] : {std::pair{4, 31},
                                     {2, 30},
                                     {6, 31},
                                     {9, 31},
                                     {11, 31},
                                     {1, 0},
                                     {1, 32},
                                     {0, 1},
                                     {13, 1},
                                     {-1, -1}}) {
        EXPECT_FALSE(nameDayOf(month, day).has_value()) << day << "." << month << ".";
    }
}

} // namespace
} // namespace tarabus
