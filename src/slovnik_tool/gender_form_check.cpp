#include "slovnik_tool/gender_form_check.h"

#include "core/cp1250.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarabus::slovnik {
namespace {

// The masculine forms that a word of the second person singular takes along.
enum Takes : unsigned {
    kParticiple = 1, // "jsi byl", "udělal sis"
    kAdjective = 2,  // "jsi unavený", "jsi můj kamarád"; after it only
    kRadSam = 4,     // "budeš rád", "sám jsi"
};
constexpr unsigned kAll = kParticiple | kAdjective | kRadSam;
constexpr unsigned kCopula = kAdjective | kRadSam;

struct SecondPerson {
    std::u16string_view word;
    unsigned takes;
};

// "cos", "kdes", "tys" and the like have "jsi" run into them.
constexpr std::array<SecondPerson, 26> kSecondPerson{{
    {u"jsi", kAll},        {u"sis", kParticiple},   {u"ses", kParticiple}, {u"bys", kAll},
    {u"abys", kAll},       {u"kdybys", kAll},       {u"cos", kAll},        {u"kdes", kAll},
    {u"tys", kAll},        {u"jaks", kAll},         {u"kams", kAll},       {u"tos", kAll},
    {u"nejsi", kCopula},   {u"seš", kCopula},       {u"jseš", kCopula},    {u"nejseš", kCopula},
    {u"budeš", kCopula},   {u"nebudeš", kCopula},   {u"buď", kCopula},     {u"nebuď", kCopula},
    {u"máš", kRadSam},     {u"nemáš", kRadSam},     {u"cítíš", kCopula},   {u"necítíš", kCopula},
    {u"vypadáš", kCopula}, {u"nevypadáš", kCopula},
}};

// Words in "-l" that are no participle.
constexpr std::array<std::u16string_view, 10> kNotParticiples{
    u"anděl", u"cíl", u"cool", u"dál", u"ideál", u"idol", u"král", u"originál", u"stůl", u"sůl"};

// Words that may follow an adjective that speaks of the user ("jsi unavený z
// práce", "jsi spokojený jako nikdy"). Any other word is most likely the noun
// the adjective belongs to ("jsi tu celý den", "jsi dobrý člověk").
constexpr std::array<std::u16string_view, 33> kAfterPredicate{
    u"bez",   u"dneska", u"dnes", u"do", u"jako",    u"k",    u"ke",   u"kvůli", u"mezi",
    u"na",    u"nad",    u"o",    u"od", u"opravdu", u"po",   u"pod",  u"pořád", u"pro",
    u"proti", u"před",   u"při",  u"s",  u"se",      u"tady", u"taky", u"teď",   u"u",
    u"v",     u"ve",     u"z",    u"za", u"zase",    u"ze"};

struct GenderPair {
    std::u16string_view masculine;
    std::u16string_view feminine;
};

// Words for a person whose feminine is another word ("jsi můj uživatel").
// Not "borec" or "parťák": colloquial Czech calls a woman so too.
constexpr std::array<GenderPair, 11> kPersonNouns{{
    {u"chlap", u"ženská"},
    {u"chlapec", u"dívka"},
    {u"frajer", u"frajerka"},
    {u"hrdina", u"hrdinka"},
    {u"kamarád", u"kamarádka"},
    {u"kámoš", u"kámoška"},
    {u"kluk", u"holka"},
    {u"král", u"královna"},
    {u"přítel", u"přítelkyně"},
    {u"šampion", u"šampionka"},
    {u"uživatel", u"uživatelka"},
}};

// Words that begin a clause of their own subject: a form after them no longer
// belongs to the "jsi" before them ("jsi tady a já jsem rád"). "ale" without a
// comma is the particle ("tys mě ale vylekal").
constexpr std::array<std::u16string_view, 16> kClauseWords{
    u"a",  u"aby",  u"ani", u"ať",   u"bych", u"jestli", u"jsem",    u"jsme",
    u"já", u"když", u"než", u"nebo", u"on",   u"ona",    u"protože", u"že"};

// How many words after the "jsi" its form may stand ("jsi to včera viděl").
constexpr std::size_t kReach = 4;

struct Word {
    std::u16string text; // lower-case
    std::size_t begin = 0;
    std::size_t end = 0;
    bool startsClause = false; // the answer's start or punctuation before it, or a clause word
};

bool isLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}

// Code page 1250 holds only letters of Latin-1 and Latin Extended-A.
char16_t lowerCase(char16_t c) {
    const bool latin = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    const bool evenCapital =
        ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && c % 2 == 0;
    const bool oddCapital =
        ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1;
    return latin ? static_cast<char16_t>(c + 0x20)
                 : static_cast<char16_t>(c + (evenCapital || oddCapital ? 1 : 0));
}

template <std::size_t N>
bool isIn(const std::array<std::u16string_view, N>& words, std::u16string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Offsets are those of the code page 1250 text: it decodes byte by byte.
std::vector<Word> wordsOf(std::u16string_view text) {
    std::vector<Word> words;
    bool punctuation = true;
    for (std::size_t i = 0; i < text.size();) {
        if (!isLetter(text[i])) {
            punctuation = punctuation || (text[i] != u' ' && text[i] != u'\t' && text[i] != 0xA0);
            ++i;
            continue;
        }
        Word word;
        word.begin = i;
        for (; i < text.size() && isLetter(text[i]); ++i) {
            word.text += lowerCase(text[i]);
        }
        word.end = i;
        word.startsClause = punctuation || isIn(kClauseWords, word.text);
        punctuation = false;
        words.push_back(std::move(word));
    }
    return words;
}

// "být" after a verb of the second person is a "jsi" too ("chceš být sám").
unsigned takenForms(const std::vector<Word>& words, std::size_t at) {
    const std::u16string& word = words[at].text;
    if (word == u"být") {
        const bool afterYou =
            at > 0 && !words[at].startsClause && words[at - 1].text.ends_with(u'š');
        return afterYou ? kCopula : 0;
    }
    const auto found = std::find_if(kSecondPerson.begin(), kSecondPerson.end(),
                                    [&](const SecondPerson& s) { return s.word == word; });
    return found == kSecondPerson.end() ? 0 : found->takes;
}

bool isParticiple(std::u16string_view word) {
    return word.size() > 2 && word.ends_with(u'l') && !word.ends_with(u"tel") &&
           !isIn(kNotParticiples, word);
}

// "-ý", or colloquial "-ej" ("seš dobrej"), not followed by its noun.
bool isAdjective(const std::vector<Word>& words, std::size_t at) {
    const std::u16string& word = words[at].text;
    const bool ending = word.ends_with(u'ý') || (word.size() >= 5 && word.ends_with(u"ej"));
    const bool last = at + 1 == words.size() || words[at + 1].startsClause;
    return ending && (last || isIn(kAfterPredicate, words[at + 1].text));
}

// An infinitive takes the words after it as its own ("budeš mít nový telefon").
bool isInfinitive(std::u16string_view word) {
    constexpr std::u16string_view kVowels = u"aeiouyáéěíóúůý";
    return word.size() > 2 && word.ends_with(u't') &&
           kVowels.find(word[word.size() - 2]) != std::u16string_view::npos;
}

const GenderPair* personNoun(std::u16string_view word) {
    const auto found = std::find_if(kPersonNouns.begin(), kPersonNouns.end(),
                                    [&](const GenderPair& p) { return p.masculine == word; });
    return found == kPersonNouns.end() ? nullptr : &*found;
}

bool isMasculineForm(const std::vector<Word>& words, std::size_t at, unsigned takes) {
    const std::u16string& word = words[at].text;
    return ((takes & kParticiple) && isParticiple(word)) ||
           ((takes & kAdjective) && (isAdjective(words, at) || personNoun(word))) ||
           ((takes & kRadSam) && (word == u"rád" || word == u"sám"));
}

// The word of the masculine form that the second person word at `at` takes.
std::optional<std::size_t> formOf(const std::vector<Word>& words, std::size_t at) {
    const unsigned takes = takenForms(words, at);
    if (takes == 0) {
        return std::nullopt;
    }
    if (at > 0 && !words[at].startsClause &&
        isMasculineForm(words, at - 1, takes & (kParticiple | kRadSam))) {
        return at - 1;
    }
    for (std::size_t j = at + 1; j < words.size() && j <= at + kReach; ++j) {
        if (words[j].startsClause) {
            break;
        }
        if (isMasculineForm(words, j, takes)) {
            return j;
        }
        if (isInfinitive(words[j].text)) {
            break;
        }
    }
    return std::nullopt;
}

std::u16string feminineOf(std::u16string_view masculine) {
    if (masculine == u"sám") {
        return u"sama";
    }
    if (const GenderPair* noun = personNoun(masculine)) {
        return std::u16string(noun->feminine);
    }
    const std::size_t ending = masculine.ends_with(u'ý') ? 1 : masculine.ends_with(u"ej") ? 2 : 0;
    return std::u16string(masculine.substr(0, masculine.size() - ending)) + (ending ? u"á" : u"a");
}

bool holdsWord(const std::vector<Word>& words, std::u16string_view word) {
    return std::ranges::any_of(words, [&](const Word& w) { return w.text == word; });
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first masculine address in the answer that does not give the feminine
// form beside it ("jak jsi to myslel, nebo myslela?").
std::optional<Span> masculineAddress(std::string_view answer) {
    const std::vector<Word> words = wordsOf(cp1250::decode(answer));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<std::size_t> form = formOf(words, i);
        if (form && !holdsWord(words, feminineOf(words[*form].text))) {
            return Span{words[std::min(i, *form)].begin, words[std::max(i, *form)].end};
        }
    }
    return std::nullopt;
}

std::span<const Alternative> alternativesOf(const DictionaryLayout& layout, const Entry& entry) {
    return std::span(layout.alternatives()).subspan(entry.firstAlternative, entry.alternativeCount);
}

bool answersWomen(const DictionaryLayout& layout, const Entry& entry) {
    return std::ranges::any_of(alternativesOf(layout, entry),
                               [](const Alternative& a) { return a.gender != GenderMark::Male; });
}

bool answersOnlyWomen(const DictionaryLayout& layout, const Entry& entry) {
    return std::ranges::all_of(alternativesOf(layout, entry),
                               [](const Alternative& a) { return a.gender == GenderMark::Female; });
}

void checkEntry(const DictionaryLayout& layout, const Entry& entry,
                std::vector<Diagnostic>& found) {
    const Alternative& first = layout.alternatives()[entry.firstAlternative];
    const int patternLine = layout.lineOf(layout.text().find('\r', first.end));
    const std::string advice = answersOnlyWomen(layout, entry)
                                   ? "ale položka odpovídá jen ženám; napište ženskou podobu"
                                   : "ale položka odpovídá i ženám; napište ženskou podobu do "
                                     "položky s pomlčkou, nebo větu bez rodu";
    for (int number = 0; number < 3; ++number) {
        const std::string answer = layout.answer(first, number);
        if (const auto span = masculineAddress(answer)) {
            found.push_back(
                {patternLine + 1 + number, Severity::Warning,
                 "odpověď oslovuje uživatele v mužském rodě (" +
                     quoted(std::string_view(answer).substr(span->begin, span->end - span->begin)) +
                     "), " + advice});
        }
    }
}

} // namespace

std::vector<Diagnostic> checkGenderForms(const DictionaryLayout& layout) {
    std::vector<Diagnostic> found;
    for (const Entry& entry : layout.entries()) {
        if (answersWomen(layout, entry)) {
            checkEntry(layout, entry, found);
        }
    }
    return found;
}

} // namespace tarabus::slovnik
