/*
 * Builds the closing message of a session from its duration and sentence count, picking the Czech
 * word form by number and the verb by gender. Words with their blanks come from constant tables
 * and pass through cp1250::literal before they are joined.
 */
#include "core/session_summary.h"

#include "core/cp1250.h"

#include <array>
#include <string_view>

namespace tarabus {
namespace {

// Per counted thing: the form for 1, for 2 to 4, and for every other number.
using WordForms = std::array<std::string_view, 3>;

constexpr WordForms kHours = {" hodinu", " hodiny", " hodin"};
constexpr WordForms kMinutes = {" minutu", " minuty", " minut"};
constexpr WordForms kSeconds = {" sekundu", " sekundy", " sekund"};
constexpr WordForms kSentences = {" větu.", " věty.", " vět."};

// Sentences leave the switch and share the final return, so a value outside the enumeration also
// gets their forms.
const WordForms& formsOf(CountedThing thing) {
    switch (thing) {
    case CountedThing::Hours:
        return kHours;
    case CountedThing::Minutes:
        return kMinutes;
    case CountedThing::Seconds:
        return kSeconds;
    case CountedThing::Sentences:
        break;
    }
    return kSentences;
}

// Index into a WordForms: 1 gives 0, 3 gives 1, and 0, 5 or 22 give 2.
std::size_t formFor(int count) {
    if (count == 1) {
        return 0;
    }
    return count >= 2 && count <= 4 ? 1 : 2;
}

std::string counted(int count, CountedThing thing) {
    return std::to_string(count) + countWord(thing, count);
}

// 1, 0, 5 gives "1 hodinu, 5 sekund"; 0, 2, 0 gives "2 minuty a 0 sekund". Negative values are
// treated as zero.
std::string durationText(int hours, int minutes, int seconds) {
    std::string text;
    if (hours > 0) {
        text += counted(hours, CountedThing::Hours) + ", ";
    }
    if (minutes > 0) {
        text += counted(minutes, CountedThing::Minutes) + " a ";
    }
    text += seconds > 0 ? counted(seconds, CountedThing::Seconds) : std::string("0 sekund");
    return text;
}

// The verb lacks its beginning so that one stem serves both sentences: "N" makes "Napsal", "Nen"
// makes "Nenapsal".
std::string sentencesText(int sentenceCount, std::string_view pohlaviUzivatele) {
    const std::string verb = pohlaviUzivatele == "muz" ? "apsal" : "apsala";
    if (sentenceCount > 0) {
        return "N" + verb + " jsi " + counted(sentenceCount, CountedThing::Sentences);
    }
    return "Nen" + verb + cp1250::literal(" jsi žádnou větu.");
}

} // namespace

std::string countWord(CountedThing thing, int count) {
    return cp1250::literal(formsOf(thing)[formFor(count)]);
}

std::string sessionSummary(int hours, int minutes, int seconds, int sentenceCount,
                           std::string_view pohlaviUzivatele) {
    return "Rozhovor trval " + durationText(hours, minutes, seconds) + ".\r\n" +
           sentencesText(sentenceCount, pohlaviUzivatele);
}

} // namespace tarabus
