/*
 * Finds alternatives that change nothing because earlier ones take their sentences. For each of
 * the four settings, one pass in dictionary order looks up the word subsets of an alternative
 * among those already seen, and notes the earliest one that covers it, from another entry and from
 * any entry. The reports read these tables, so all four passes must be done first. An alternative
 * gets one kind of finding at most: duplicate, else shadowed, else redundant. Entries silent in
 * some setting come last, so the findings are not in line order.
 */
#include "slovnik_tool/overlap_check.h"

#include "slovnik_tool/alternative_match.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace tarabus::slovnik {
namespace {

struct Setting {
    const char* gender;
    bool withoutQuestionMarks;
};
// The order is a contract: index = gender + 2 * question state, men first. settingsText reads the
// pairs 0, 1 and 2, 3 by that formula, so a reordered table would make it name the wrong settings.
constexpr std::array<Setting, 4> kSettings{
    {{"muz", false}, {"zena", false}, {"muz", true}, {"zena", true}}};
// As the largest std::size_t it loses std::min against any real index, so minima can be taken
// without asking first whether anything was found.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

using Shadowers = std::array<std::size_t, kSettings.size()>; // kNone: answers or inactive

// The limit on words also bounds the work of findShadowers, which enumerates subsets: five
// distinct words give 31 of them.
bool canMatch(const Alternative& alternative) {
    if (alternative.wordCount > kMaxMatchingWords) {
        return false;
    }
    return std::all_of(alternative.words.begin(), alternative.words.end(), wordCanMatch);
}

// The set sorts and drops repeats, so word order and repetition do not affect a key: "mas jak mas"
// becomes {"jak", "mas"}.
std::vector<std::string> distinctWords(const Alternative& alternative) {
    std::set<std::string> words(alternative.words.begin(), alternative.words.end());
    return std::vector<std::string>(words.begin(), words.end());
}

// Bit i of `subset` picks words[i]. For {"jak", "mas"}, subset 2 and '?', the key is '?', then
// 0x1F, then "mas". The separator before each word keeps "ab" apart from "a" and "b".
std::string keyOf(const std::vector<std::string>& words, unsigned subset, char question) {
    std::string key(1, question);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if ((subset >> i) & 1u) {
            key += '\x1F' + words[i];
        }
    }
    return key;
}

// The earliest alternative under a key, and the earliest of another entry.
struct Earliest {
    std::size_t first = kNone;
    // Two slots are enough: an alternative from the entry of `first` needs this one, and an
    // alternative from any other entry can take `first` itself.
    std::size_t ofAnotherEntry = kNone;
};

// Good for one run: run() moves the findings out. The layout is held by reference and must outlive
// the object.
class OverlapCheck {
public:
    explicit OverlapCheck(const DictionaryLayout& layout) : m_layout(layout) {}

    std::vector<Diagnostic> run() {
        const auto& alternatives = m_layout.alternatives();
        std::vector<Shadowers> shadowers(alternatives.size());
        std::vector<Shadowers> covering(alternatives.size());
        std::vector<std::array<bool, kSettings.size()>> active(alternatives.size());
        for (std::size_t s = 0; s < kSettings.size(); ++s) {
            findShadowers(s, shadowers, covering, active);
        }
        std::map<std::string, std::size_t> written;
        for (std::size_t i = 0; i < alternatives.size(); ++i) {
            // reportDuplicate goes first so that `written` learns every alternative. The short
            // circuit then spares a copy a second finding as shadowed or redundant.
            if (!reportDuplicate(i, written) && !reportShadowed(i, shadowers[i], active[i])) {
                reportRedundant(i, covering[i], active[i]);
            }
        }
        reportSilentEntries(shadowers, active);
        return std::move(m_found);
    }

private:
    // `shadowers`: the earliest alternative of another entry that matches every
    // sentence the alternative matches; `covering`: the same from any entry.
    void findShadowers(std::size_t s, std::vector<Shadowers>& shadowers,
                       std::vector<Shadowers>& covering,
                       std::vector<std::array<bool, kSettings.size()>>& active) {
        const Setting setting = kSettings[s];
        const auto& alternatives = m_layout.alternatives();
        std::unordered_map<std::string, Earliest> earliest;
        for (std::size_t i = 0; i < alternatives.size(); ++i) {
            const Alternative& alternative = alternatives[i];
            shadowers[i][s] = kNone;
            covering[i][s] = kNone;
            active[i][s] =
                canMatch(alternative) && passesGender(alternative.gender, setting.gender);
            // An inactive alternative neither gets a shadower nor enters `earliest`, so one that
            // fails the gender of this setting hides nothing in it.
            if (!active[i][s]) {
                continue;
            }
            // While question marks count, only alternatives of the same kind are compared. Without
            // them all share '*', so an earlier "jak?" can then hide a later "jak se".
            const char question = setting.withoutQuestionMarks ? '*'
                                  : alternative.question       ? '?'
                                                               : '.';
            const std::vector<std::string> words = distinctWords(alternative);
            const unsigned all = (1u << words.size()) - 1;
            // An earlier alternative whose words all occur here takes every sentence this one
            // takes. For {"ahoj", "jak"} the subsets 1, 2 and 3 look up "ahoj", "jak" and both, so
            // an earlier "ahoj" is found at subset 1.
            for (unsigned subset = 1; subset <= all; ++subset) {
                const auto found = earliest.find(keyOf(words, subset, question));
                if (found != earliest.end()) {
                    const Earliest& e = found->second;
                    const std::size_t other = alternatives[e.first].entry != alternative.entry
                                                  ? e.first
                                                  : e.ofAnotherEntry;
                    shadowers[i][s] = std::min(shadowers[i][s], other);
                    covering[i][s] = std::min(covering[i][s], e.first);
                }
            }
            // Entered only after the lookups, so that an alternative never finds itself. Indexes
            // grow, hence whoever fills a slot first is the earliest and later ones leave it
            // alone.
            Earliest& own = earliest[keyOf(words, all, question)];
            if (own.first == kNone) {
                own.first = i;
            } else if (own.ofAnotherEntry == kNone &&
                       alternatives[own.first].entry != alternative.entry) {
                own.ofAnotherEntry = i;
            }
        }
    }

    std::string describe(std::size_t alternative) const {
        const Alternative& a = m_layout.alternatives()[alternative];
        return quoted(m_layout.textOf(a)) + " z řádku " + std::to_string(m_layout.lineOf(a.begin));
    }

    // Compares what is written, whatever the settings, so alternatives that cannot match take part
    // too. The gender digit at the end of the key keeps the same words for different genders from
    // counting as copies.
    bool reportDuplicate(std::size_t i, std::map<std::string, std::size_t>& written) {
        const Alternative& alternative = m_layout.alternatives()[i];
        const std::vector<std::string> words = distinctWords(alternative);
        const std::string key = keyOf(words, (1u << std::min<std::size_t>(words.size(), 31)) - 1,
                                      alternative.question ? '?' : '.') +
                                static_cast<char>('0' + static_cast<int>(alternative.gender));
        // emplace leaves an existing key alone, so a third copy points to the first writing, not
        // to the second.
        const auto [at, inserted] = written.emplace(key, i);
        if (!inserted) {
            m_found.push_back({m_layout.lineOf(alternative.begin), Severity::Warning,
                               "alternativa " + quoted(m_layout.textOf(alternative)) +
                                   " tu už je: " + describe(at->second)});
        }
        return !inserted;
    }

    // True when it reported anything.
    bool reportShadowed(std::size_t i, const Shadowers& by,
                        const std::array<bool, kSettings.size()>& active) {
        // The shadower can differ between settings, and each one gets its own warning. With by =
        // {2, 5, 2, 5}, alternative 2 is named for men and alternative 5 for women.
        std::set<std::size_t> distinct(by.begin(), by.end());
        distinct.erase(kNone);
        for (const std::size_t shadower : distinct) {
            std::array<bool, kSettings.size()> covered{};
            for (std::size_t s = 0; s < kSettings.size(); ++s) {
                covered[s] = by[s] == shadower;
            }
            const Alternative& alternative = m_layout.alternatives()[i];
            m_found.push_back({m_layout.lineOf(alternative.begin), Severity::Warning,
                               "alternativa " + quoted(m_layout.textOf(alternative)) +
                                   " nikdy neodpoví" + settingsText(covered, active) +
                                   ": dřív vždy odpoví " + describe(shadower)});
        }
        return !distinct.empty();
    }

    // An earlier alternative of the same entry answers all its sentences in
    // every setting: it changes nothing.
    void reportRedundant(std::size_t i, const Shadowers& by,
                         const std::array<bool, kSettings.size()>& active) {
        // Called only when no other entry shadows the alternative in any setting, so whatever `by`
        // holds here comes from its own entry, as the message says.
        std::size_t coveredBy = kNone;
        for (std::size_t s = 0; s < kSettings.size(); ++s) {
            // One active setting without a cover is enough to keep the alternative useful;
            // inactive settings have no say.
            if (active[s] && by[s] == kNone) {
                return;
            }
            coveredBy = active[s] ? std::min(coveredBy, by[s]) : coveredBy;
        }
        // Still kNone when the alternative is active in no setting.
        if (coveredBy == kNone) {
            return;
        }
        const Alternative& alternative = m_layout.alternatives()[i];
        m_found.push_back({m_layout.lineOf(alternative.begin), Severity::Warning,
                           "alternativa " + quoted(m_layout.textOf(alternative)) +
                               " je zbytečná: všechny její věty dřív vezme alternativa téže "
                               "položky " +
                               describe(coveredBy)});
    }

    void reportSilentEntries(const std::vector<Shadowers>& shadowers,
                             const std::vector<std::array<bool, kSettings.size()>>& active) {
        for (const Entry& entry : m_layout.entries()) {
            std::array<bool, kSettings.size()> silent{};
            std::array<bool, kSettings.size()> anyActive{};
            bool silentSomewhere = false;
            for (std::size_t s = 0; s < kSettings.size(); ++s) {
                bool answers = false;
                for (std::size_t i = 0; i < entry.alternativeCount; ++i) {
                    const std::size_t a = entry.firstAlternative + i;
                    anyActive[s] = anyActive[s] || active[a][s];
                    // Asks `shadowers`, not the covers from any entry: an alternative hidden by
                    // its own entry still leaves that entry answering. The shadowers may differ
                    // from one alternative to the next.
                    answers = answers || (active[a][s] && shadowers[a][s] == kNone);
                }
                // A setting in which no alternative of the entry is active does not count as
                // silence.
                silent[s] = anyActive[s] && !answers;
                silentSomewhere = silentSomewhere || silent[s];
            }
            if (silentSomewhere) {
                m_found.push_back({m_layout.lineOf(entry.marker), Severity::Warning,
                                   "položka nikdy neodpoví" + settingsText(silent, anyActive) +
                                       ": všechny její alternativy berou dřívější položky"});
            }
        }
    }

    // Which settings `covered` holds, as words; empty when it is every setting
    // in which the alternative is tried. Index: gender + 2 * NepouzivatOtazniky.
    static std::string settingsText(const std::array<bool, kSettings.size()>& covered,
                                    const std::array<bool, kSettings.size()>& active) {
        if (covered == active) {
            return {};
        }
        std::array<std::string, 2> genders; // per state of NepouzivatOtazniky
        std::array<bool, 2> any{};
        for (std::size_t q = 0; q < 2; ++q) {
            const bool man = covered[2 * q];
            const bool woman = covered[2 * q + 1];
            any[q] = man || woman;
            // `covered` holds active settings only, so two covered genders always make allTried
            // true. The choice below is thus between one gender and the other.
            const bool allTried = man == active[2 * q] && woman == active[2 * q + 1];
            genders[q] = allTried ? "" : man ? " mužům" : " ženám";
        }
        // The same words for both states make the state irrelevant. With all settings active,
        // {true, false, true, false} gives " mužům", while {true, false, false, false} goes on to
        // " mužům bez NepouzivatOtazniky".
        if (any[0] && any[1] && genders[0] == genders[1]) {
            return genders[0];
        }
        std::string text;
        for (std::size_t q = 0; q < 2; ++q) {
            if (any[q]) {
                text += (text.empty() ? "" : " a") + genders[q] +
                        (q == 0 ? " bez NepouzivatOtazniky" : " se zapnutým NepouzivatOtazniky");
            }
        }
        return text;
    }

    const DictionaryLayout& m_layout;
    std::vector<Diagnostic> m_found;
};

} // namespace

std::vector<Diagnostic> checkOverlaps(const DictionaryLayout& layout) {
    return OverlapCheck(layout).run();
}

} // namespace tarabus::slovnik
