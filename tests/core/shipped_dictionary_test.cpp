/*
 * Parses the dictionary file independently of ReplyEngine and holds the two views against each
 * other. readDictionary splits the bytes into entries, shipped keeps that parse for all the tests,
 * and alternativesOf breaks an entry's pattern line into word sets. The layout tests need only the
 * parse. The sentence tests run the real engine on the same file and look up the expected answers
 * in the parse by an entry's first alternative, so they depend on those names being unique, which
 * a layout test checks.
 */
#include "core/cp1250.h"
#include "core/letter_folding.h"
#include "core/reply_engine.h"
#include "tests/core/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <vector>

// The dictionary that the program ships, as the build converts it: its layout,
// and which of its entries answers the sentences that people type every day.
namespace tarabus {
namespace {

using testing::cp;
using testing::typedSentence;

// The answers are not limited to three here, so that a missing or surplus one stays visible to the
// layout test.
struct Entry {
    // Counted from 1, as an editor shows it; used in failure messages.
    int lineNumber = 0;
    // Still holds the "&" separators and the marks; alternativesOf takes them apart.
    std::string patternLine;          // without the entry marker
    std::vector<std::string> answers; // the lines right after it, up to a blank line or entry
};

// Splits at CR LF pairs only. A lone CR or LF stays inside its line, where the pattern check would
// reject it. Blank lines are kept, because they end an entry's answers and keep the line numbers
// right: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            // Steps over the LF; the loop's own increment covers only the CR.
            ++i;
        } else {
            line += bytes[i];
        }
    }
    // A last line without CR LF still counts, while a file ending in CR LF gets no extra empty
    // line.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

struct Dictionary {
    std::string preamble; // the comment before the first entry
    std::vector<Entry> entries;
    std::vector<int> strayLines; // text after a blank line that starts no entry
};

// Puts each non-blank line in one place: a new entry, the preamble, the current entry's answers or
// the stray lines. Nothing is rejected here; the layout tests judge the result.
Dictionary readDictionary() {
    const std::vector<std::string> lines = linesOf(testing::readFile(TARABUS_SHIPPED_DICTIONARY));
    Dictionary dictionary;
    // True from an entry's marker line until the next blank line.
    bool inAnswers = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        // The marker is tested first, so a "#" line opens a new entry even straight after an
        // answer, with no blank line between. The preamble test has to come before the remaining
        // ones, or its text would be counted as stray.
        if (!line.empty() && line.front() == '#') {
            dictionary.entries.push_back({lineNumber, line.substr(1), {}});
            inAnswers = true;
        } else if (dictionary.entries.empty()) {
            // Joined without line breaks, which is enough for a search for single characters.
            dictionary.preamble += line;
        } else if (line.empty()) {
            inAnswers = false;
        } else if (inAnswers) {
            dictionary.entries.back().answers.push_back(line);
        } else {
            dictionary.strayLines.push_back(lineNumber);
        }
    }
    return dictionary;
}

// The file is parsed on the first call only. The object then lives until the process ends, so
// references and pointers into its entries stay valid between tests.
const Dictionary& shipped() {
    static const Dictionary dictionary = readDictionary();
    return dictionary;
}

// One pattern alternative with its marks taken out.
struct Alternative {
    int lineNumber;
    // Also serves as the entry's name when this is the first alternative, so "blbej_" and "blbej-"
    // are different names.
    std::string text; // as written, marks included
    // A set drops word order and repeats, and its sorted order is what std::includes needs later.
    std::set<std::string> words;
    bool question;
    char gender; // '_' male only, '-' female only, 0 both
};

// Cuts the pattern line at each "&" and separates words from marks. For "jak se mas?" the words
// are "jak", "mas" and "se", with question set; "blbej_" gives the word "blbej" and gender '_'.
// The result always holds at least one element, even for an empty pattern line, so callers take
// front() without a check.
std::vector<Alternative> alternativesOf(const Entry& entry) {
    std::vector<Alternative> alternatives;
    std::size_t start = 0;
    // The comparison includes the end position, so an empty pattern or a trailing "&" yields an
    // empty alternative. The plain-words test then reports it instead of it being lost here.
    while (start <= entry.patternLine.size()) {
        std::size_t end = entry.patternLine.find('&', start);
        if (end == std::string::npos) {
            end = entry.patternLine.size();
        }
        Alternative alternative{
            entry.lineNumber, entry.patternLine.substr(start, end - start), {}, false, 0};
        std::string word;
        // The added space ends the last word, which would otherwise never be inserted.
        for (const char c : alternative.text + ' ') {
            if (c == '?') {
                alternative.question = true;
            } else if (c == '_' || c == '-') {
                // Marks are dropped without ending the word they touch. If both gender marks
                // occur, the later one counts.
                alternative.gender = c;
            } else if (c == ' ' && !word.empty()) {
                // The test for an empty word keeps leading or doubled spaces from adding an empty
                // string to the set.
                alternative.words.insert(word);
                word.clear();
            } else if (c != ' ') {
                word += c;
            }
        }
        alternatives.push_back(alternative);
        start = end + 1;
    }
    return alternatives;
}

// Names an entry in failure messages; the pattern is cut at 60 bytes because it may list many
// alternatives.
std::string describe(const Entry& entry) {
    return "line " + std::to_string(entry.lineNumber) + " #" + entry.patternLine.substr(0, 60);
}

// The lower bound also guards the tests below: their loops over the entries would pass without
// checking anything if the parse came out empty.
TEST(ShippedDictionaryLayout, HoldsAtLeastAThousandEntries) {
    EXPECT_GE(shipped().entries.size(), 1000u);
}

// A "#" at the start of a line would already have ended the preamble in readDictionary, so this
// catches one further along a line, and any "&".
TEST(ShippedDictionaryLayout, TheCommentBeforeTheFirstEntryHoldsNoMarker) {
    EXPECT_EQ(shipped().preamble.find_first_of("#&"), std::string::npos);
}

// The two checks complement each other. A fourth line right after the answers makes the size 4,
// while a line cut off by a blank one is missing from the answers and lands in strayLines.
TEST(ShippedDictionaryLayout, EveryEntryHasExactlyThreeAnswersWithoutMarkers) {
    for (const Entry& entry : shipped().entries) {
        EXPECT_EQ(entry.answers.size(), 3u) << describe(entry);
        for (const std::string& answer : entry.answers) {
            EXPECT_EQ(answer.find_first_of("#&"), std::string::npos) << describe(entry);
        }
    }
    // Comparing with an empty vector, rather than asking empty(), makes a failure print the stray
    // line numbers.
    EXPECT_EQ(shipped().strayLines, std::vector<int>{});
}

// The whole text must match: marks only at the ends, one to five words, single spaces between
// them. "jak se mas?" passes; a doubled space, a mark inside a word or the empty text left by "&&"
// fails.
TEST(ShippedDictionaryLayout, AlternativesArePlainLowerCaseWordsOneToFive) {
    // Digits and punctuation would be ignored silently; a capital, a letter
    // with a diacritic or a sixth word would never match.
    const std::regex plainWords("[_?-]*[a-z]+( [a-z]+){0,4}[_?-]*");
    for (const Entry& entry : shipped().entries) {
        for (const Alternative& alternative : alternativesOf(entry)) {
            EXPECT_TRUE(std::regex_match(alternative.text, plainWords))
                << describe(entry) << ": \"" << alternative.text << '"';
        }
    }
}

// With "jak se mas?" earlier in the file, a later "jak se dnes mas?" could never be chosen, as the
// first has all its words in the second. The reverse order is fine, because the longer one then
// gets its chance first. Word order makes no difference to the sets.
TEST(ShippedDictionaryLayout, NoAlternativeIsHiddenByAnEarlierOne) {
    // An earlier alternative whose words are all among a later one's, with the
    // same question mark and a gender that covers the later one, always wins.
    std::vector<Alternative> earlier;
    for (const Entry& entry : shipped().entries) {
        for (const Alternative& alternative : alternativesOf(entry)) {
            for (const Alternative& before : earlier) {
                // An unmarked alternative covers both genders. A marked one covers only the same
                // mark, so "_" hides neither "-" nor an unmarked alternative.
                const bool coversGender = before.gender == 0 || before.gender == alternative.gender;
                if (before.question == alternative.question && coversGender &&
                    std::includes(alternative.words.begin(), alternative.words.end(),
                                  before.words.begin(), before.words.end())) {
                    ADD_FAILURE() << describe(entry) << ": \"" << alternative.text
                                  << "\" never wins over \"" << before.text << "\" of line "
                                  << before.lineNumber;
                    // One report per hidden alternative is enough, even if several earlier ones
                    // hide it.
                    break;
                }
            }
            // Added after the comparison, so that an alternative never meets itself. Those of the
            // same entry are compared with one another too.
            earlier.push_back(alternative);
        }
    }
}

// The sentence table refers to entries by these names. With a duplicate, entryNamed would return
// the first entry and the second could not be named at all.
TEST(ShippedDictionaryLayout, EntriesAreNamedUniquelyByTheirFirstAlternative) {
    std::set<std::string> names;
    for (const Entry& entry : shipped().entries) {
        EXPECT_TRUE(names.insert(alternativesOf(entry).front().text).second) << describe(entry);
    }
}

// The user settings shared by the cases below. Gender decides between the "_" and "-"
// alternatives, and the flag is NepouzivatOtazniky.
const ReplySettings kMan{"muz", false};
const ReplySettings kWoman{"zena", false};
const ReplySettings kManWithoutQuestionMarks{"muz", true};
const ReplySettings kWomanWithoutQuestionMarks{"zena", true};

// What a person types, under which settings, and the entry expected to answer.
struct SentenceCase {
    const char* sentence;
    ReplySettings settings;
    // A label for the entry, marks included, not necessarily the alternative that matches: "Čau"
    // is expected at the entry named "ahoj".
    const char* entry; // the first alternative of the entry that must answer
};

void PrintTo(const SentenceCase& c, std::ostream* out) {
    *out << '"' << c.sentence << "\" (" << c.settings.PohlaviUzivatele
         << (c.settings.NepouzivatOtazniky ? ", no question marks" : "") << ") -> #" << c.entry;
}

// Compares the full text of the first alternative, marks included. Returns null when no entry has
// that name, even if the text occurs as a later alternative; otherwise the pointer leads into the
// cached dictionary.
const Entry* entryNamed(const std::string& firstAlternative) {
    for (const Entry& entry : shipped().entries) {
        if (alternativesOf(entry).front().text == firstAlternative) {
            return &entry;
        }
    }
    return nullptr;
}

// Works backwards from a reply to its entry, to make a failed case readable. When several entries
// share the same answer, the last one is named; a text found in none is reported as a stock reply.
std::string entriesAnswering(const std::string& text) {
    std::string found = "a stock reply";
    for (const Entry& entry : shipped().entries) {
        for (const std::string& answer : entry.answers) {
            if (answer == text) {
                found = describe(entry);
            }
        }
    }
    return found;
}

class EverydaySentence : public ::testing::TestWithParam<SentenceCase> {};

// The engine picks one of the entry's answers at random, so the test does not predict which. It
// reads the picked index from state.LastAnswer after the call and compares the reply with that
// answer in the parse. This proves which entry won without depending on the random sequence.
TEST_P(EverydaySentence, IsAnsweredByItsEntry) {
    const SentenceCase& c = GetParam();
    const Entry* expected = entryNamed(cp(c.entry));
    ASSERT_NE(expected, nullptr) << "no entry #" << c.entry;
    // Must stop the test when it fails, because LastAnswer is used below as an index into these
    // answers.
    ASSERT_EQ(expected->answers.size(), 3u);
    RandomGenerator random(97);
    ConversationState state;
    ReplyEngine engine(TARABUS_SHIPPED_DICTIONARY, random);
    // The rounds share one state, so the same entry has to win again after the engine has already
    // answered once.
    for (int round = 0; round < 3; ++round) {
        const Reply reply = engine.reply(typedSentence(c.sentence), c.settings, state);
        ASSERT_EQ(reply.errorCode, 0);
        // Both sides are turned into UTF-8 so that a failure prints readable Czech.
        EXPECT_EQ(cp1250::toUtf8(reply.text), cp1250::toUtf8(expected->answers[state.LastAnswer]))
            << "answered by " << entriesAnswering(reply.text);
    }
}

// Many cases come in pairs that differ in one respect. "Ty jsi blbej" belongs to "blbej_" for a
// man and to "blbej-" for a woman, and with a question mark "Jsi blbej?" goes to "jsi blbej?".
// "Ahoj, jak se máš?" must reach the question, not the greeting. When an entry is added or moved
// in the dictionary, a failure here shows which everyday sentence it has taken over.
INSTANTIATE_TEST_SUITE_P(
    Cases, EverydaySentence,
    ::testing::Values(
        SentenceCase{"Ahoj!", kMan, "ahoj"}, SentenceCase{"Čau", kWoman, "ahoj"},
        SentenceCase{"Nazdar, Tarabusi!", kMan, "ahoj"},
        SentenceCase{"Dobrý den", kMan, "dobry den"},
        SentenceCase{"Dobré ráno!", kWoman, "dobre rano"},
        SentenceCase{"Dobrý večer", kMan, "dobry vecer"},
        SentenceCase{"Jak se máš?", kMan, "jak se mas?"},
        SentenceCase{"Ahoj, jak se máš?", kWoman, "jak se mas?"},
        SentenceCase{"jak se mas", kMan, "jak se mas?"},
        SentenceCase{"Jak se vede?", kWoman, "jak se mas?"},
        SentenceCase{"Mám se dobře, a ty?", kMan, "dobre a ty?"},
        SentenceCase{"Mám se fajn", kWoman, "mam se dobre"},
        SentenceCase{"Nic moc", kMan, "mam se spatne"},
        SentenceCase{"Jak se jmenuješ?", kMan, "jak se jmenujes?"},
        SentenceCase{"Jmenuju se Petr.", kMan, "jmenuju"},
        SentenceCase{"Já se jmenuji Jana", kWoman, "jmenuju"},
        SentenceCase{"Kolik ti je let?", kMan, "kolik ti je?"},
        SentenceCase{"Kolik máš let?", kWoman, "kolik ti je?"},
        SentenceCase{"Je mi 15 let.", kMan, "je mi let"},
        SentenceCase{"Kdo jsi?", kMan, "kdo jsi?"}, SentenceCase{"Kdo jsi", kMan, "kdo jsi?"},
        SentenceCase{"Kdo jsi", kManWithoutQuestionMarks, "kdo jsi?"},
        SentenceCase{"Jsi robot?", kWoman, "jsi clovek?"},
        SentenceCase{"Kdo tě naprogramoval?", kMan, "kdo te naprogramoval?"},
        SentenceCase{"Co umíš?", kMan, "co umis?"}, SentenceCase{"Co děláš?", kWoman, "co delas?"},
        SentenceCase{"Kde bydlíš?", kMan, "kde bydlis?"},
        SentenceCase{"Bydlím v Praze", kWoman, "bydlim"},
        SentenceCase{"Kolik je hodin?", kMan, "kolik je hodin?"},
        SentenceCase{"Kdo má dnes svátek?", kWoman, "svatek?"},
        SentenceCase{"Mám narozeniny!", kMan, "mam svatek"},
        SentenceCase{"Všechno nejlepší", kWoman, "vse nejlepsi"},
        SentenceCase{"Mám hlad", kMan, "hlad"}, SentenceCase{"Mám žízeň", kWoman, "zizen"},
        SentenceCase{"Dobrou chuť", kMan, "dobrou chut"},
        SentenceCase{"Miluju tě", kMan, "miluju te"},
        SentenceCase{"Mám tě ráda", kWoman, "miluju te"},
        SentenceCase{"Máš mě rád?", kWoman, "mas me rad?"},
        SentenceCase{"Dej mi pusu", kWoman, "pusu?"},
        SentenceCase{"Chybíš mi", kWoman, "chybis mi"},
        SentenceCase{"Máš holku?", kMan, "mas pritelkyni?"},
        SentenceCase{"Ty jsi blbej", kMan, "blbej_"},
        SentenceCase{"Ty jsi blbej", kWoman, "blbej-"}, SentenceCase{"Ty vole!", kMan, "blbej_"},
        SentenceCase{"Jsi blbej?", kMan, "jsi blbej?"},
        SentenceCase{"Nejsi blbej", kMan, "nejsi blbej"}, SentenceCase{"Sakra!", kWoman, "kurva"},
        SentenceCase{"Drž hubu!", kWoman, "drz hubu"},
        SentenceCase{"Vypadni", kMan, "jdi do prdele"},
        SentenceCase{"Smažu tě!", kWoman, "zabiju te"},
        SentenceCase{"Jsi chytrý", kWoman, "chytry"}, SentenceCase{"Jsi chytrý?", kMan, "jsi chytry?"},
        SentenceCase{"Děkuju", kMan, "dekuju"}, SentenceCase{"Díky moc!", kWoman, "dekuju"},
        SentenceCase{"Promiň", kMan, "promin"}, SentenceCase{"Jsem unavený", kMan, "jsem unaveny_"},
        SentenceCase{"Jsem unavená", kWoman, "jsem unavena-"},
        SentenceCase{"Jsem smutný", kMan, "jsem smutny_"},
        SentenceCase{"Je mi smutno", kWoman, "jsem smutna-"},
        SentenceCase{"Jsem rád", kMan, "jsem rad_"},
        SentenceCase{"Jsem ráda", kWoman, "jsem rada-"},
        SentenceCase{"Jsem sama doma", kWoman, "jsem sama-"},
        SentenceCase{"Jsem nemocný", kMan, "jsem nemocny"},
        SentenceCase{"Bolí mě hlava", kWoman, "boli hlava"},
        SentenceCase{"Nemůžu spát", kMan, "nemuzu spat"},
        SentenceCase{"Bojím se", kWoman, "bojim se"}, SentenceCase{"Nudím se", kMan, "nudim se"},
        SentenceCase{"Řekni mi vtip", kMan, "vtip"},
        SentenceCase{"Znáš nějaký vtip?", kWoman, "vtip"},
        SentenceCase{"Haha, to je dobrý vtip", kMan, "haha"},
        SentenceCase{"Jaké je počasí?", kMan, "pocasi?"}, SentenceCase{"Prší", kWoman, "prsi"},
        SentenceCase{"Je mi zima", kMan, "je mi zima"},
        SentenceCase{"Máš rád pizzu?", kMan, "pizza"},
        SentenceCase{"Mám rád svíčkovou", kMan, "knedlik"},
        SentenceCase{"Dám si pivo", kMan, "pivo"}, SentenceCase{"Mám ráda hudbu", kWoman, "hudba"},
        SentenceCase{"Jakou posloucháš hudbu?", kMan, "jakou hudbu?"},
        SentenceCase{"Hraju fotbal", kMan, "fotbal"},
        SentenceCase{"Díváš se na hokej?", kMan, "hokej"},
        SentenceCase{"Jaký máš rád film?", kWoman, "jaky film?"},
        SentenceCase{"Mám nový počítač", kMan, "pocitac"},
        SentenceCase{"Jsem na internetu", kMan, "internet"}, SentenceCase{"Mám psa", kWoman, "pes"},
        SentenceCase{"Máš psa?", kMan, "mas zvire?"}, SentenceCase{"Mám kočku", kMan, "kocka"},
        SentenceCase{"Zítra píšu písemku z matiky", kMan, "pisemka"},
        SentenceCase{"Paní učitelka je přísná", kWoman, "ucitel"},
        SentenceCase{"Jdu do školy", kMan, "jdu do skoly"},
        SentenceCase{"Chodím do práce", kMan, "prace"},
        SentenceCase{"Dobrou noc", kMan, "dobrou noc"},
        SentenceCase{"Jdu spát", kWoman, "dobrou noc"},
        SentenceCase{"Na shledanou", kWoman, "na shledanou"}, SentenceCase{"Konec", kMan, "konec"},
        SentenceCase{"KONEC", kWoman, "konec"}, SentenceCase{"Konec?", kMan, "konec"},
        SentenceCase{"Konec?", kManWithoutQuestionMarks, "konec"},
        SentenceCase{"Jak tě vypnu?", kMan, "jak te vypnu?"}, SentenceCase{"Pomoc!", kMan, "pomoc"},
        SentenceCase{"Rozumíš mi?", kMan, "rozumis?"}, SentenceCase{"Nerozumím", kWoman, "nechapu"},
        SentenceCase{"Mluvíš anglicky?", kMan, "anglicky?"},
        SentenceCase{"Ako sa máš?", kMan, "ako sa mas?"},
        SentenceCase{"Co si o mně myslíš?", kWoman, "co si myslis o mne?"},
        SentenceCase{"Co tě baví?", kMan, "co mas rad?"},
        SentenceCase{"Co je nového?", kMan, "co noveho?"},
        SentenceCase{"Kolik je 2+2?", kMan, "kolik je?"},
        SentenceCase{"Tarabusi?", kMan, "tarabus"}, SentenceCase{"Proč?", kMan, "proc?"},
        SentenceCase{"Nevím", kWoman, "nevim"}, SentenceCase{"Jo", kMan, "ano"},
        SentenceCase{"Ne", kMan, "ne"},
        // A negated sentence is not answered as the positive one.
        SentenceCase{"Nejsem rád", kMan, "nejsem rad_"},
        SentenceCase{"Nejsem ráda", kWoman, "nejsem rada-"},
        SentenceCase{"Nemám rád fotbal", kMan, "nemam rad"},
        SentenceCase{"Nesnáším školu", kWoman, "nesnasim skolu"},
        SentenceCase{"Nejsem blbá", kWoman, "nejsem blbej"},
        SentenceCase{"Není mi zima", kMan, "nejsem unaveny"},
        SentenceCase{"Nejsi chytrý", kWoman, "nejsi chytry"},
        SentenceCase{"Nesvítí slunce", kMan, "nesviti slunce"},
        SentenceCase{"Nechci jít do školy", kWoman, "nechci do skoly"},
        SentenceCase{"Nepiju pivo", kMan, "nejsem unaveny"},
        // A pattern word inside an unrelated phrase does not take its topic.
        SentenceCase{"Nic se nestalo", kWoman, "to nevadi"},
        SentenceCase{"To nebyl vtip", kMan, "to nebyl vtip"},
        SentenceCase{"To není vtipné", kWoman, "to nebyl vtip"},
        SentenceCase{"Mám zpoždění", kMan, "mam zpozdeni"},
        SentenceCase{"Přijdu za chvíli", kWoman, "za chvili"},
        SentenceCase{"Konec školy!", kWoman, "konec skoly"},
        SentenceCase{"Sbírám známky", kMan, "sbiram"},
        // Questions about the program itself.
        SentenceCase{"Jak tě můžu vypnout?", kMan, "jak te vypnu?"},
        SentenceCase{"Jak se vypíná?", kWoman, "jak te vypnu?"},
        SentenceCase{"Co je Felgrin?", kWoman, "felgrin"},
        SentenceCase{"Jak změním barvu?", kMan, "zmenit barvu?"},
        SentenceCase{"Jak jsi na tom?", kWoman, "jak se mas?"},
        // Everyday topics.
        SentenceCase{"Rád sportuju", kMan, "jsem sportovec_"},
        SentenceCase{"Jsem cyklistka", kWoman, "jsem sportovkyne-"},
        SentenceCase{"Věříš v Boha?", kMan, "veris v boha?"},
        SentenceCase{"Jsem věřící", kWoman, "verim v boha"},
        SentenceCase{"Nevěřím ti", kMan, "neverim"},
        SentenceCase{"Je mi to líto", kWoman, "je mi lito"},
        SentenceCase{"Nechtěl jsem to", kMan, "je mi lito"},
        SentenceCase{"Chudáčku", kWoman, "je mi te lito"},
        SentenceCase{"Udělej mi kafe", kMan, "udelej"},
        SentenceCase{"Odpověz mi!", kWoman, "udelej"},
        // Only the bare word closes the program; the rest hears how to.
        SentenceCase{"Konec!", kMan, "konec"}, SentenceCase{"Už je konec.", kWoman, "konec"},
        SentenceCase{"Ahoj, jdu pryč", kMan, "na shledanou"},
        // With NepouzivatOtazniky on, a statement and a question alike.
        SentenceCase{"Konec?", kWomanWithoutQuestionMarks, "konec"},
        SentenceCase{"Ty jsi blbej", kManWithoutQuestionMarks, "jsi blbej?"},
        SentenceCase{"Ty jsi blbá", kWomanWithoutQuestionMarks, "blbej-"},
        SentenceCase{"Jsi hodný", kManWithoutQuestionMarks, "jsi hodny?"},
        SentenceCase{"Mám rád hudbu", kManWithoutQuestionMarks, "hudba"},
        SentenceCase{"Jaký máš rád film", kWomanWithoutQuestionMarks, "jaky film?"},
        SentenceCase{"Film", kWomanWithoutQuestionMarks, "film"}));

// A farewell to a sentence that does not close the window tells how to
// close it: only the bare word "konec" does.
TEST(ShippedDictionaryFarewells, NameTheWordThatClosesTheProgram) {
    // "Konec!" and "Konec?" belong here because the punctuation makes them more than the bare
    // word.
    const char* farewells[] = {"Konec!",    "Už je konec.",  "Konec?",   "Na shledanou",
                               "Musím jít", "Dobrou noc",    "Jdu spát", "Uvidíme se",
                               "Končím",    "Ahoj, jdu pryč"};
    for (const char* sentence : farewells) {
        for (const ReplySettings& settings : {kMan, kWoman, kWomanWithoutQuestionMarks}) {
            // A new generator and state for each pair of sentence and settings keep the result
            // independent of the order of the list.
            RandomGenerator random(5);
            ConversationState state;
            ReplyEngine engine(TARABUS_SHIPPED_DICTIONARY, random);
            // An entry has three answers, so six rounds on one state leave room for more than one
            // of them to come up. Each reply is checked, as any of them may be the one a user
            // sees.
            for (int round = 0; round < 6; ++round) {
                const Reply reply = engine.reply(typedSentence(sentence), settings, state);
                // The search is case-sensitive and works on the raw reply, since these letters
                // have the same bytes in code page 1250 and UTF-8.
                EXPECT_NE(reply.text.find("konec"), std::string::npos)
                    << sentence << ": " << cp1250::toUtf8(reply.text);
            }
        }
    }
}

} // namespace
} // namespace tarabus
