/*
 * Decides whether an alternative consists of words so common that it would match almost anything.
 * Two fixed word lists answer the questions about single words, and isCatchAll combines them with
 * the alternative's word count. Lookups compare the bytes exactly, so a word with a capital or an
 * accent is not found; words must come folded and lower-cased.
 */
#include "slovnik_tool/common_words.h"

#include <algorithm>
#include <array>

namespace tarabus::slovnik {
namespace {

// Sorted, so that a lookup is a binary search. Words that answer a sentence
// by themselves ("ano", "ne", "nevim", "proc", "nic", "ahoj") are not here.
constexpr std::array<std::string_view, 181> kVeryCommonWords{
    "a",       "aby",     "ale",     "ani",    "asi",     "bez",   "bude",   "budeme",  "budes",
    "budou",   "budu",    "by",      "bych",   "byl",     "byla",  "byli",   "bylo",    "bys",
    "casto",   "chce",    "chces",   "chci",   "co",      "dnes",  "dneska", "do",      "docela",
    "dost",    "fakt",    "hele",    "hned",   "ho",      "hodne", "i",      "ja",      "jak",
    "jaka",    "jake",    "jako",    "jaky",   "jdu",     "je",    "jeho",   "jeji",    "jejich",
    "jen",     "jenom",   "jeste",   "jestli", "ji",      "jim",   "jsem",   "jsi",     "jsme",
    "jsou",    "jste",    "k",       "kam",    "kazdy",   "kde",   "kdo",    "kdy",     "kdyz",
    "ke",      "kolik",   "ktera",   "ktere",  "ktery",   "kvuli", "ma",     "maji",    "mam",
    "mame",    "mas",     "mate",    "me",     "mezi",    "mi",    "mit",    "mne",     "mnou",
    "moc",     "moje",    "moji",    "mozna",  "mu",      "muj",   "musim",  "musis",   "muze",
    "muzes",   "muzu",    "my",      "na",     "nad",     "nam",   "nas",    "nebo",    "neco",
    "nejak",   "nekde",   "nekdo",   "no",     "o",       "od",    "odkud",  "on",      "ona",
    "oni",     "ono",     "ony",     "pak",    "po",      "pod",   "porad",  "potom",   "pozdeji",
    "pozitri", "prave",   "pred",    "pres",   "pri",     "pro",   "proste", "protoze", "pujdu",
    "rano",    "s",       "se",      "sebe",   "si",      "sobe",  "svoje",  "svuj",    "ta",
    "tady",    "tak",     "taky",    "tam",    "te",      "tebe",  "tebou",  "ted",     "teda",
    "tedy",    "ten",     "tez",     "ti",     "tim",     "to",    "tobe",   "tohle",   "tom",
    "tomu",    "toto",    "treba",   "trochu", "tu",      "tvoje", "tvoji",  "tvuj",    "ty",
    "u",       "uz",      "v",       "vam",    "vas",     "vcera", "ve",     "vecer",   "velmi",
    "vlastne", "vsechno", "vsichni", "vy",     "vzdycky", "z",     "za",     "zda",     "ze",
    "zitra"};
// A word put in the wrong place stops the build here. So does an array size above the number of
// words: the array would then end in empty views, which sort before "zitra".
static_assert(std::ranges::is_sorted(kVeryCommonWords), "the lookup is a binary search");

} // namespace

bool isVeryCommonWord(std::string_view word) {
    return std::binary_search(kVeryCommonWords.begin(), kVeryCommonWords.end(), word);
}

// The span points at a constant of static lifetime, so a caller may keep it.
std::span<const std::string_view> veryCommonWords() {
    return kVeryCommonWords;
}

bool isQuestionWord(std::string_view word) {
    static constexpr std::array<std::string_view, 14> kQuestionWords{
        "co",  "jak", "jaka",  "jake",  "jaky",  "kam",   "kde",
        "kdo", "kdy", "kolik", "ktera", "ktere", "ktery", "odkud"};
    // A linear search, so this list needs no order.
    return std::find(kQuestionWords.begin(), kQuestionWords.end(), word) != kQuestionWords.end();
}

bool isCatchAll(const Alternative& alternative) {
    const auto& words = alternative.words;
    // The count rules out phrases such as "jak se mas", whose three words are all on the list.
    if (alternative.wordCount > 2 ||
        !std::all_of(words.begin(), words.end(),
                     [](const std::string& word) { return isVeryCommonWord(word); })) {
        return false;
    }
    // "mam" and "jak" pass by their count of one. Of two words, "a ty" passes, while "kdo jsi"
    // does not because "kdo" asks.
    return alternative.wordCount != 2 ||
           std::none_of(words.begin(), words.end(),
                        [](const std::string& word) { return isQuestionWord(word); });
}

} // namespace tarabus::slovnik
