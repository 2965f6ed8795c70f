/*
 * Tests the download calculation at two levels. downloadSeconds is checked on plain numbers for
 * its unit factors, and downloadAnswer on typed text for parsing, rounding, wording and refusals.
 * An answer carries a flag and a text, so the same comparison covers both a time and an error
 * message. The tables hold exact Czech texts, and a change of wording has to be made here too.
 */
#include "plugins/selvano/download_answer.h"
#include "tests/plugins/qstring_print.h"

#include <gtest/gtest.h>

namespace selvano {

// Stays outside the unnamed namespace, beside DownloadAnswer, so that GoogleTest can find it by
// argument-dependent lookup.
void PrintTo(const DownloadAnswer& answer, std::ostream* out) {
    *out << (answer.ok ? "ok " : "refused ");
    // This overload hides the global one from ordinary lookup; the QString argument is what brings
    // the one in qstring_print.h back in.
    PrintTo(answer.text, out);
}

namespace {

struct ArithmeticCase {
    double size;
    SizeUnit sizeUnit;
    double speed;
    SpeedUnit speedUnit;
    double seconds;
};

void PrintTo(const ArithmeticCase& arithmeticCase, std::ostream* out) {
    *out << arithmeticCase.size << " in unit " << static_cast<int>(arithmeticCase.sizeUnit)
         << " at " << arithmeticCase.speed << " in unit "
         << static_cast<int>(arithmeticCase.speedUnit);
}

class DownloadArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(DownloadArithmetic, CountsBinaryBytesAgainstDecimalBits) {
    // The names bind by position and must follow the order of the fields in ArithmeticCase.
    const auto& [size, sizeUnit, speed, speedUnit, seconds] = GetParam();
    EXPECT_DOUBLE_EQ(downloadSeconds(size, sizeUnit, speed, speedUnit), seconds);
}

// Size units step by 1024 and speed units by 1000, with 8 bits to a byte. So 1 kB at 8 kbit/s is
// 1024 * 8 / 8000 = 1.024 s, not 1 s. A size of zero is valid and takes no time.
INSTANTIATE_TEST_SUITE_P(
    Units, DownloadArithmetic,
    ::testing::Values(
        ArithmeticCase{1000, SizeUnit::Bytes, 1, SpeedUnit::KilobitsPerSecond, 8.0},
        ArithmeticCase{1, SizeUnit::Kilobytes, 8, SpeedUnit::KilobitsPerSecond, 1.024},
        ArithmeticCase{1, SizeUnit::Megabytes, 8, SpeedUnit::MegabitsPerSecond, 1.048576},
        ArithmeticCase{700, SizeUnit::Megabytes, 56, SpeedUnit::KilobitsPerSecond, 104857.6},
        ArithmeticCase{1, SizeUnit::Gigabytes, 1, SpeedUnit::MegabitsPerSecond, 8589.934592},
        ArithmeticCase{0, SizeUnit::Gigabytes, 1, SpeedUnit::KilobitsPerSecond, 0.0}));

struct AnswerCase {
    const char* size;
    SizeUnit sizeUnit;
    const char* speed;
    SpeedUnit speedUnit;
    bool ok;
    const char* text;
};

void PrintTo(const AnswerCase& answerCase, std::ostream* out) {
    *out << '"' << answerCase.size << "\" at \"" << answerCase.speed << '"';
}

class DownloadAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DownloadAnswers, GiveTheTimeOrSayWhatIsWrong) {
    const AnswerCase& c = GetParam();
    // The parentheses around the expected value keep the macro from splitting it at the comma
    // inside the braces.
    EXPECT_EQ(downloadAnswer(QString::fromUtf8(c.size), c.sizeUnit, QString::fromUtf8(c.speed),
                             c.speedUnit),
              (DownloadAnswer{c.ok, QString::fromUtf8(c.text)}));
}

// Short names that keep the tables below readable.
constexpr auto B = SizeUnit::Bytes;
constexpr auto kB = SizeUnit::Kilobytes;
constexpr auto MB = SizeUnit::Megabytes;
constexpr auto GB = SizeUnit::Gigabytes;
constexpr auto kbit = SpeedUnit::KilobitsPerSecond;
constexpr auto Mbit = SpeedUnit::MegabitsPerSecond;

// Times are rounded to the nearest second: 5153.96 s becomes 5154, or 1:25:54, while 1.048576 s
// becomes 1. A time above zero that would round to zero gets its own text, as for 8 bits at 1
// Mbit/s, but a true zero stays 0 seconds. Decimal comma and point are both accepted, and spaces
// around or inside a number are ignored.
INSTANTIATE_TEST_SUITE_P(
    Times, DownloadAnswers,
    ::testing::Values(
        AnswerCase{"700", MB, "56", kbit, true, "29 hodin, 7 minut a 38 sekund (29:07:38)"},
        AnswerCase{"1,5", GB, "2,5", Mbit, true, "1 hodina, 25 minut a 54 sekund (1:25:54)"},
        AnswerCase{" 1 024 ", kB, "8.0", kbit, true, "17 minut a 29 sekund (0:17:29)"},
        AnswerCase{"3", MB, "24", Mbit, true, "1 sekunda (0:00:01)"},
        AnswerCase{"0", GB, "1", kbit, true, "0 sekund (0:00:00)"},
        AnswerCase{"1", B, "1", Mbit, true, "méně než 1 sekunda"}));

// Text of spaces counts as empty. The words inf and nan are refused as not being numbers, although
// a floating-point parser may accept them. Zero is refused only for the speed, which is the
// divisor. Both of the last two rows come to about 8.6e306 seconds, and in the first the size in
// bits, 8.6e309, is already beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DownloadAnswers,
    ::testing::Values(
        AnswerCase{"", MB, "56", kbit, false, "Zadejte prosím velikost souboru."},
        AnswerCase{"   ", MB, "56", kbit, false, "Zadejte prosím velikost souboru."},
        AnswerCase{"abc", MB, "56", kbit, false,
                   "Velikost souboru „abc“ není číslo. Zadejte například 700 nebo 1,5."},
        AnswerCase{"1,2,3", MB, "56", kbit, false,
                   "Velikost souboru „1,2,3“ není číslo. Zadejte například 700 nebo 1,5."},
        AnswerCase{"inf", MB, "56", kbit, false,
                   "Velikost souboru „inf“ není číslo. Zadejte například 700 nebo 1,5."},
        AnswerCase{"nan", MB, "56", kbit, false,
                   "Velikost souboru „nan“ není číslo. Zadejte například 700 nebo 1,5."},
        AnswerCase{"-5", MB, "56", kbit, false, "Velikost souboru nesmí být záporná."},
        AnswerCase{"700", MB, "", kbit, false, "Zadejte prosím rychlost linky."},
        AnswerCase{"700", MB, "rychle", kbit, false,
                   "Rychlost linky „rychle“ není číslo. Zadejte například 56 nebo 2,5."},
        AnswerCase{"700", MB, "0", kbit, false, "Rychlost linky musí být větší než nula."},
        AnswerCase{"700", MB, "0,0", Mbit, false, "Rychlost linky musí být větší než nula."},
        AnswerCase{"700", MB, "-56", kbit, false, "Rychlost linky musí být větší než nula."},
        AnswerCase{"1e300", GB, "1", kbit, false,
                   "Stahování by trvalo déle než milion let. Zkontrolujte prosím zadané hodnoty."},
        AnswerCase{
            "1", GB, "1e-300", kbit, false,
            "Stahování by trvalo déle než milion let. Zkontrolujte prosím zadané hodnoty."}));

} // namespace
} // namespace selvano
