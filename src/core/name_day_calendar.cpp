/*
 * Turns a month and a day into the text of that date through two table lookups. The month picks
 * one of twelve constant arrays and the day picks an entry in it, both shifted from counting at 1
 * to counting at 0. Each array's own length is the limit for the day, so the tables are also the
 * only record of how long the months are. All data is constant and nothing is cached, so calls may
 * come in any order. The chosen text passes through cp1250::literal on its way out.
 */
#include "core/name_day_calendar.h"

#include "core/cp1250.h"

#include <array>
#include <span>
#include <string_view>

namespace tarabus {
namespace {

// The texts exactly as the main window shows them, spacing and punctuation
// included; each month's array holds its days in order, February with the
// leap day, so that every date of any year has its entry.
constexpr std::array<std::string_view, 31> kJanuary = {
    "Nový rok",    // 1
    "Karina",      // 2
    "Radmila",     // 3
    "Diana",       // 4
    "Dalimil",     // 5
    "Tři králové", // 6
    "Vilma",       // 7
    "Čestmír",     // 8
    "Vladan",      // 9
    "Břetislav",   // 10
    "Bohdana",     // 11
    "Pravoslav",   // 12
    "Edita",       // 13
    "Radovan",     // 14
    "Alice",       // 15
    "Ctirad",      // 16
    "Drahoslav",   // 17
    "Vladislav",   // 18
    "Doubravka",   // 19
    "Ilona",       // 20
    "Běla",        // 21
    "Slavomír",    // 22
    "Zdeněk",      // 23
    "Milena",      // 24
    "Miloš",       // 25
    "Zora",        // 26
    "Ingrid",      // 27
    "Otýlie",      // 28
    "Zdislava",    // 29
    "Robin",       // 30
    "Marika",      // 31
};
// Twenty-nine entries make 29 February valid in every year, because the lookup is given no year to
// judge by. nameDayOf(2, 29) reads index 28, "Horymír", while nameDayOf(2, 30) fails the length
// check and gives nothing.
constexpr std::array<std::string_view, 29> kFebruary = {
    "Hynek",           // 1
    "Nela - Hromnice", // 2
    "Blažej",          // 3
    "Jarmila",         // 4
    "Dobromila",       // 5
    "Vanda",           // 6
    "Veronika",        // 7
    "Milada",          // 8
    "Apolena",         // 9
    "Mojmír",          // 10
    "Božena",          // 11
    "Slavěna",         // 12
    "Věnceslav",       // 13
    "Valentýn",        // 14
    "Jiřina",          // 15
    "Ljuba",           // 16
    "Miroslava",       // 17
    "Gizela",          // 18
    "Patrik",          // 19
    "Oldřich",         // 20
    "Lenka",           // 21
    "Petr",            // 22
    "Svatopluk",       // 23
    "Matěj",           // 24
    "Liliana",         // 25
    "Dorota",          // 26
    "Alexandr",        // 27
    "Lumír",           // 28
    "Horymír",         // 29
};
// The length is written out, so the compiler rejects a surplus entry but accepts a missing one.
// Dropping "Kamil", for example, would move every later name one day forward and leave an empty
// text for the 31st.
constexpr std::array<std::string_view, 31> kMarch = {
    "Bedřich",       // 1
    "Anežka",        // 2
    "Kamil",         // 3
    "Stela",         // 4
    "Kazimír",       // 5
    "Miroslav",      // 6
    "Tomáš",         // 7
    "Gabriela",      // 8
    "Františka",     // 9
    "Viktorie",      // 10
    "Anděla",        // 11
    "Řehoř",         // 12
    "Růžena",        // 13
    "Rút/Matylda",   // 14
    "Ida",           // 15
    "Elena/Herbert", // 16
    "Vlastimil",     // 17
    "Eduard",        // 18
    "Josef",         // 19
    "Světlana",      // 20
    "Radek",         // 21
    "Leona",         // 22
    "Ivona",         // 23
    "Gabriel",       // 24
    "Marián",        // 25
    "Emanuel",       // 26
    "Dita",          // 27
    "Soňa",          // 28
    "Taťána",        // 29
    "Arnošt",        // 30
    "Kvido",         // 31
};
// The length of 30 is what turns 31 April away. Were it 31 with the same texts, that date would
// yield an empty string instead of nothing, and the caller could no longer tell it from a real
// entry. Names are not unique keys either: "Miroslava" stands here on the 5th and also on 17
// February, so a search from name to date would have to expect several hits.
constexpr std::array<std::string_view, 30> kApril = {
    "Hugo",           // 1
    "Erika",          // 2
    "Richard",        // 3
    "Ivana",          // 4
    "Miroslava",      // 5
    "Vendula",        // 6
    "Heřman/Hermína", // 7
    "Ema",            // 8
    "Dušan",          // 9
    "Darja",          // 10
    "Izabela",        // 11
    "Julius",         // 12
    "Aleš",           // 13
    "Vincenc",        // 14
    "Anastázie",      // 15
    "Irena",          // 16
    "Rudolf",         // 17
    "Valérie",        // 18
    "Rostislav",      // 19
    "Marcela",        // 20
    "Alexandra",      // 21
    "Evženie",        // 22
    "Vojtěch",        // 23
    "Jiří",           // 24
    "Marek",          // 25
    "Oto",            // 26
    "Jaroslav",       // 27
    "Vlastislav",     // 28
    "Robert",         // 29
    "Blahoslav",      // 30
};
// An entry is one text even when it holds two names: nameDayOf(5, 29) returns "Maxmilián/Maxim"
// with its slash, and nothing here splits it. Holidays take the place of a name in the same way,
// as on the 1st and the 8th.
constexpr std::array<std::string_view, 31> kMay = {
    "Svátek práce",    // 1
    "Zikmund",         // 2
    "Alexej",          // 3
    "Květoslav",       // 4
    "Klaudie",         // 5
    "Radoslav",        // 6
    "Stanislav",       // 7
    "St. svátek",      // 8
    "Ctibor",          // 9
    "Blažena",         // 10
    "Svatava",         // 11
    "Pankrác",         // 12
    "Servác",          // 13
    "Bonifác",         // 14
    "Žofie",           // 15
    "Přemysl",         // 16
    "Aneta",           // 17
    "Nataša",          // 18
    "Ivo",             // 19
    "Zbyšek",          // 20
    "Monika",          // 21
    "Emil",            // 22
    "Vladimír",        // 23
    "Jana",            // 24
    "Viola",           // 25
    "Filip",           // 26
    "Valdemar",        // 27
    "Vilém",           // 28
    "Maxmilián/Maxim", // 29
    "Ferdinand",       // 30
    "Kamila",          // 31
};
// The numbers beside the entries are calendar days, one more than the array index: "Jan", marked
// 24, sits at index 23. An edit has to keep position and number in step, since only the position
// counts in the lookup.
constexpr std::array<std::string_view, 30> kJune = {
    "Laura",        // 1
    "Jarmil",       // 2
    "Tamara",       // 3
    "Dalibor",      // 4
    "Dobroslav",    // 5
    "Norbert",      // 6
    "Iveta",        // 7
    "Medard",       // 8
    "Stanislava",   // 9
    "Gita",         // 10
    "Bruno",        // 11
    "Antonie",      // 12
    "Antonín",      // 13
    "Roland",       // 14
    "Vít",          // 15
    "Zbyněk",       // 16
    "Adolf",        // 17
    "Milan",        // 18
    "Leoš",         // 19
    "Květa",        // 20
    "Alois",        // 21
    "Pavla",        // 22
    "Zdeňka",       // 23
    "Jan",          // 24
    "Ivan",         // 25
    "Adriana",      // 26
    "Ladislav",     // 27
    "Lubomír",      // 28
    "Petr a Pavel", // 29
    "Šárka",        // 30
};
// The bracket follows the name without a space on the 5th and 6th, and that is part of the
// displayed text. The comma in the entry for the 6th is inside the quotes too, so it does not
// start another entry.
constexpr std::array<std::string_view, 31> kJuly = {
    "Jaroslava",                       // 1
    "Patricie",                        // 2
    "Radomír",                         // 3
    "Prokop",                          // 4
    "Cyril a Metoděj(St. svátek)",     // 5
    "Mistr Jan Hus, 1415(St. svátek)", // 6
    "Bohuslava",                       // 7
    "Nora",                            // 8
    "Drahoslava",                      // 9
    "Libuše/Amálie",                   // 10
    "Olga",                            // 11
    "Bořek",                           // 12
    "Markéta",                         // 13
    "Karolína",                        // 14
    "Jindřich",                        // 15
    "Luboš",                           // 16
    "Martina",                         // 17
    "Drahomíra",                       // 18
    "Čeněk",                           // 19
    "Ilja",                            // 20
    "Vítězslav",                       // 21
    "Magdaléna",                       // 22
    "Libor",                           // 23
    "Kristýna",                        // 24
    "Jakub",                           // 25
    "Anna",                            // 26
    "Věroslav",                        // 27
    "Viktor",                          // 28
    "Marta",                           // 29
    "Bořivoj",                         // 30
    "Ignác",                           // 31
};
// August has 31 entries just as July does, so month lengths cannot be had by alternating 31 and
// 30. That is one reason to take the limit from the array: nameDayOf(8, 31) finds "Pavlína" at
// index 30.
constexpr std::array<std::string_view, 31> kAugust = {
    "Oskar",      // 1
    "Gustav",     // 2
    "Miluše",     // 3
    "Dominik",    // 4
    "Kristián",   // 5
    "Oldřiška",   // 6
    "Lada",       // 7
    "Soběslav",   // 8
    "Roman",      // 9
    "Vavřinec",   // 10
    "Zuzana",     // 11
    "Klára",      // 12
    "Alena",      // 13
    "Alan",       // 14
    "Hana",       // 15
    "Jáchym",     // 16
    "Petra",      // 17
    "Helena",     // 18
    "Ludvík",     // 19
    "Bernard",    // 20
    "Johana",     // 21
    "Bohuslav",   // 22
    "Sandra",     // 23
    "Bartoloměj", // 24
    "Radim",      // 25
    "Luděk",      // 26
    "Otakar",     // 27
    "Augustýn",   // 28
    "Evelína",    // 29
    "Vladěna",    // 30
    "Pavlína",    // 31
};
// Thirty entries, so day 30 reads index 29, "Jeroným", and day 31 is refused. The views point at
// string literals, which live as long as the program, so the table neither owns nor copies any
// characters.
constexpr std::array<std::string_view, 30> kSeptember = {
    "Linda/Samuel", // 1
    "Adéla",        // 2
    "Bronislav",    // 3
    "Jindřiška",    // 4
    "Boris",        // 5
    "Boleslav",     // 6
    "Regína",       // 7
    "Mariana",      // 8
    "Daniela",      // 9
    "Irma",         // 10
    "Denisa",       // 11
    "Marie",        // 12
    "Lubor",        // 13
    "Radka",        // 14
    "Jolana",       // 15
    "Ludmila",      // 16
    "Naděžda",      // 17
    "Kryštof",      // 18
    "Zita",         // 19
    "Oleg",         // 20
    "Matouš",       // 21
    "Darina",       // 22
    "Berta",        // 23
    "Jaromír",      // 24
    "Zlata",        // 25
    "Andrea",       // 26
    "Jonáš",        // 27
    "Václav",       // 28
    "Michal",       // 29
    "Jeroným",      // 30
};
// "St. svátek" on the 28th is the very text that 8 May has. Code that needs to know which holiday
// it is must therefore look at the date, not at the returned text.
constexpr std::array<std::string_view, 31> kOctober = {
    "Igor",           // 1
    "Olívie/Galina",  // 2
    "Bohumil",        // 3
    "František",      // 4
    "Eliška",         // 5
    "Hanuš",          // 6
    "Justýna/Sergej", // 7
    "Věra",           // 8
    "Štefan",         // 9
    "Marina",         // 10
    "Andrej",         // 11
    "Marcel",         // 12
    "Renáta",         // 13
    "Agáta",          // 14
    "Tereza",         // 15
    "Havel",          // 16
    "Hedvika",        // 17
    "Lukáš",          // 18
    "Michaela",       // 19
    "Vendelín",       // 20
    "Brigita",        // 21
    "Sabina",         // 22
    "Teodor",         // 23
    "Nina",           // 24
    "Beáta",          // 25
    "Erik",           // 26
    "Šarlota/Zoja",   // 27
    "St. svátek",     // 28
    "Silvie",         // 29
    "Tadeáš",         // 30
    "Štěpánka",       // 31
};
// The 2nd holds a day of remembrance instead of a given name, so a caller cannot take each text
// for a name. The array ends at index 29, "Ondřej", and a request for 31 November gives nothing.
constexpr std::array<std::string_view, 30> kNovember = {
    "Felix",             // 1
    "Památka zesnulých", // 2
    "Hubert",            // 3
    "Karel",             // 4
    "Miriam",            // 5
    "Liběna",            // 6
    "Saskie",            // 7
    "Bohumír",           // 8
    "Bohdan",            // 9
    "Evžen",             // 10
    "Martin",            // 11
    "Benedikt",          // 12
    "Tibor",             // 13
    "Sáva",              // 14
    "Leopold",           // 15
    "Otmar",             // 16
    "Mahulena",          // 17
    "Romana",            // 18
    "Alžběta",           // 19
    "Nikola",            // 20
    "Albert",            // 21
    "Cecílie",           // 22
    "Klement",           // 23
    "Emílie",            // 24
    "Kateřina",          // 25
    "Artur",             // 26
    "Xenie",             // 27
    "René",              // 28
    "Zina",              // 29
    "Ondřej",            // 30
};
// The last month shows the whole path: for nameDayOf(12, 24) the month becomes index 11 and the
// day index 23, which is "Adam a Eva(Štědrý den)". On the 25th and 26th the text begins with a
// digit and a full stop, which belong to the holiday's wording and are no day numbers.
constexpr std::array<std::string_view, 31> kDecember = {
    "Iva",                    // 1
    "Blanka",                 // 2
    "Svatoslav",              // 3
    "Barbora",                // 4
    "Jitka",                  // 5
    "Mikuláš",                // 6
    "Ambrož",                 // 7
    "Květoslava",             // 8
    "Vratislav",              // 9
    "Julie",                  // 10
    "Dana",                   // 11
    "Simona",                 // 12
    "Lucie",                  // 13
    "Lýdie",                  // 14
    "Radana",                 // 15
    "Albína",                 // 16
    "Daniel",                 // 17
    "Miloslav",               // 18
    "Ester",                  // 19
    "Dagmar",                 // 20
    "Natálie",                // 21
    "Šimon",                  // 22
    "Vlasta",                 // 23
    "Adam a Eva(Štědrý den)", // 24
    "1. sv. vánoční",         // 25
    "2. sv. vánoční(Štěpán)", // 26
    "Žaneta",                 // 27
    "Bohumila",               // 28
    "Judita",                 // 29
    "David",                  // 30
    "Silvestr",               // 31
};

// Spans let arrays of 29, 30 and 31 entries share one table while each keeps its own length. They
// only refer to the arrays above, which exist for the whole run. The order must be that of the
// calendar, because the position is the month less one; swapping two entries would compile and
// give wrong names.
constexpr std::array<std::span<const std::string_view>, 12> kMonths = {
    kJanuary, kFebruary, kMarch,     kApril,   kMay,      kJune,
    kJuly,    kAugust,   kSeptember, kOctober, kNovember, kDecember,
};

} // namespace

// Both numbers are checked before they are used as an index, the month first because the day's
// limit depends on it. Bad input gives an empty optional and no exception, so the caller must test
// the result before using it.
std::optional<std::string> nameDayOf(int month, int day) {
    // The size is cast to int so that the comparison stays signed. The lower bound matters as much
    // as the upper one: month 0 would become index -1, which as std::size_t is a huge number far
    // outside the table.
    if (month < 1 || month > static_cast<int>(kMonths.size())) {
        return std::nullopt;
    }
    // Copies only a pointer and a length, not the names.
    const std::span<const std::string_view> days = kMonths[static_cast<std::size_t>(month - 1)];
    // The limit is that of the chosen month: day 30 passes for April, where size() is 30, but not
    // for February, where it is 29.
    if (day < 1 || day > static_cast<int>(days.size())) {
        return std::nullopt;
    }
    // The result is a string of its own, made anew at each call, so the caller may keep or change
    // it without touching the table.
    return cp1250::literal(days[static_cast<std::size_t>(day - 1)]);
}

} // namespace tarabus
