/*
 * Runs a table's sentences through the explainer and compares what answers with what each row
 * expects. loadCorpusTable lets through only tables whose named entries exist; judgeRow decides
 * one row, and runCorpus calls it for the whole table and counts the fitting rows by category.
 * laterEntryWarnings uses the same answering step to ask whether an earlier entry takes a sentence
 * meant for a later one. Entries are known by the text of their first alternative, which several
 * can share, so a name leads to a list of entries.
 */
#include "slovnik_tool/corpus_run.h"

#include "slovnik_tool/common_words.h"
#include "slovnik_tool/input_file.h"
#include "slovnik_tool/sentence_explainer.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tarabus::slovnik {
namespace {

constexpr const char* kOwnAnswer = "odpověď vlastní položky, ne náhradní ani všeobecná";

// The alternative whose entry answers the row's sentence; none for a stock reply.
std::optional<std::size_t> answeringAlternative(const DictionaryLayout& layout,
                                                const CorpusRow& row) {
    const ReplySettings settings{row.gender, row.withoutQuestionMarks};
    const Explanation explanation =
        explainSentence(layout, engineSentenceOf(row.sentence), settings);
    return explanation.stockReply() ? std::nullopt : explanation.matched;
}

std::string_view entryNameOf(const DictionaryLayout& layout, std::size_t alternative) {
    return layout.textOf(layout.firstOfEntry(layout.alternatives()[alternative]));
}

std::string listText(const std::vector<std::string>& items, const char* lastJoint) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // {"1", "2", "3"} with " a " gives "1, 2 a 3"; a single item gets no joint because the
        // first position is tested before the last.
        text += (i == 0 ? "" : i + 1 == items.size() ? lastJoint : ", ") + items[i];
    }
    return text;
}

// The numbers (1..3) of the answers that hold none of the stems; an answer is
// compared folded to plain lower-case letters, as the sentences are.
std::vector<std::string> answersWithoutStem(const DictionaryLayout& layout, std::size_t alternative,
                                            const std::vector<std::string>& stems) {
    std::vector<std::string> missing;
    for (int number = 0; number < 3; ++number) {
        const std::string answer =
            engineSentenceOf(layout.answer(layout.alternatives()[alternative], number));
        // One stem is enough, and find accepts it anywhere in the answer, also inside a word.
        if (std::none_of(stems.begin(), stems.end(), [&](const std::string& stem) {
                return answer.find(stem) != std::string::npos;
            })) {
            missing.push_back(std::to_string(number + 1));
        }
    }
    return missing;
}

std::optional<std::string> unmetTopic(const DictionaryLayout& layout, const RowVerdict& verdict,
                                      const Condition& condition) {
    std::string expected = "kmen " + listText(condition.stems, " nebo ") + " v každé odpovědi";
    // This exit also guards the dereference below: ownAnswer() is true only if `answered` holds a
    // value.
    if (!verdict.ownAnswer()) {
        return "odpověď vlastní položky k tématu: " + expected;
    }
    const std::vector<std::string> missing =
        answersWithoutStem(layout, *verdict.answered, condition.stems);
    if (missing.empty()) {
        return std::nullopt;
    }
    return expected + (missing.size() == 1 ? ", nemá ho odpověď č. " : ", nemají ho odpovědi č. ") +
           listText(missing, " a ");
}

std::optional<std::string> unmetUnless(bool holds, std::string expected) {
    return holds ? std::nullopt : std::optional<std::string>(std::move(expected));
}

std::optional<std::string> unmetCondition(const DictionaryLayout& layout, const RowVerdict& verdict,
                                          const Condition& condition) {
    // A stock reply leaves `answered` empty, so this is false for it: an Entry condition then
    // fails and a NotEntry condition holds.
    const bool entryAnswers =
        verdict.answered && entryNameOf(layout, *verdict.answered) == condition.entry;
    switch (condition.kind) {
    case ConditionKind::Entry:
        return unmetUnless(entryAnswers, "odpověď položky " + slovnik::quoted(condition.entry));
    case ConditionKind::NotEntry:
        return unmetUnless(!entryAnswers, "jiná položka než " + slovnik::quoted(condition.entry));
    case ConditionKind::Topic:
        return unmetTopic(layout, verdict, condition);
    case ConditionKind::Answered:
        break;
    }
    return unmetUnless(verdict.ownAnswer(), kOwnAnswer);
}

bool namesEntry(const CorpusRow& row) {
    return std::any_of(row.conditions.begin(), row.conditions.end(),
                       [](const Condition& c) { return c.kind == ConditionKind::Entry; });
}

// The entries by their names, each name's entries in the dictionary's order.
std::map<std::string_view, std::vector<std::size_t>> entriesByName(const DictionaryLayout& layout) {
    std::map<std::string_view, std::vector<std::size_t>> entries;
    for (std::size_t i = 0; i < layout.entries().size(); ++i) {
        const Alternative& first = layout.alternatives()[layout.entries()[i].firstAlternative];
        // The indices go in ascending, which the upper_bound in laterEntryWarnings relies on.
        entries[layout.textOf(first)].push_back(i);
    }
    return entries;
}

} // namespace

RowVerdict judgeRow(const DictionaryLayout& layout, const CorpusRow& row) {
    RowVerdict verdict;
    verdict.answered = answeringAlternative(layout, row);
    // Set before the conditions are tested, because ownAnswer() reads it; the left side keeps an
    // empty `answered` from being dereferenced.
    verdict.catchAll = verdict.answered && isCatchAll(layout.alternatives()[*verdict.answered]);
    for (const Condition& condition : row.conditions) {
        if (std::optional<std::string> unmet = unmetCondition(layout, verdict, condition)) {
            verdict.unmet.push_back(std::move(*unmet));
        }
    }
    // A row with just a NotEntry condition gets through the loop on a stock reply and is caught
    // here. Asking for an empty list avoids a second message after one that already explains the
    // miss. A row that names its entry is exempt, so a catch-all may answer it.
    if (verdict.unmet.empty() && !verdict.ownAnswer() && !namesEntry(row)) {
        verdict.unmet.emplace_back(kOwnAnswer);
    }
    return verdict;
}

CorpusResult runCorpus(const DictionaryLayout& layout, const CorpusTable& table) {
    CorpusResult result;
    // Maps a category to its place in result.shares. The keys are views into table.categories,
    // which stays unchanged during the run.
    std::map<std::string_view, std::size_t> shareOf;
    for (const std::string& category : table.categories) {
        shareOf.emplace(category, result.shares.size());
        result.shares.push_back({category, 0, 0});
    }
    for (const CorpusRow& row : table.rows) {
        result.verdicts.push_back(judgeRow(layout, row));
        // at() throws for a category that the table did not declare, so rows must use only names
        // from table.categories.
        CategoryShare& share = result.shares[shareOf.at(row.category)];
        ++share.total;
        share.fitting += result.verdicts.back().fits() ? 1 : 0;
    }
    return result;
}

std::string shareText(const CategoryShare& share) {
    if (share.total == 0) {
        return "žádná věta";
    }
    char percent[16];
    // 58 of 60 is 96.666..., printed as "96.7" and turned into "96,7" below, with the Czech
    // decimal comma.
    std::snprintf(percent, sizeof percent, "%.1f",
                  100.0 * static_cast<double>(share.fitting) / static_cast<double>(share.total));
    std::string text = percent;
    std::replace(text.begin(), text.end(), '.', ',');
    return std::to_string(share.fitting) + " z " + std::to_string(share.total) + " sedí (" + text +
           " %)";
}

std::vector<Diagnostic> unknownEntries(const DictionaryLayout& layout, const CorpusTable& table) {
    const auto entries = entriesByName(layout);
    std::vector<Diagnostic> found;
    for (const CorpusRow& row : table.rows) {
        for (const Condition& condition : row.conditions) {
            const bool namesOne =
                condition.kind == ConditionKind::Entry || condition.kind == ConditionKind::NotEntry;
            if (namesOne && !entries.contains(condition.entry)) {
                found.push_back({row.line, Severity::Error,
                                 "slovník nemá položku " + slovnik::quoted(condition.entry)});
                // Ends the inner loop only: a row yields at most one error, at its first unknown
                // name.
                break;
            }
        }
    }
    return found;
}

std::vector<Diagnostic> laterEntryWarnings(const DictionaryLayout& layout, const CorpusTable& table,
                                           std::string_view tablePath) {
    const auto entries = entriesByName(layout);
    std::vector<Diagnostic> found;
    for (const CorpusRow& row : table.rows) {
        // Only Entry conditions can lead to a warning, so the sentences of other rows are not run
        // through the explainer.
        const std::optional<std::size_t> answered =
            namesEntry(row) ? answeringAlternative(layout, row) : std::nullopt;
        if (!answered) {
            continue;
        }
        const Alternative& alternative = layout.alternatives()[*answered];
        for (const Condition& condition : row.conditions) {
            const auto named = entries.find(condition.entry);
            // An answer from an entry of the wanted name is what the row asks for, even if another
            // entry of that name comes later.
            if (condition.kind != ConditionKind::Entry || named == entries.end() ||
                named->first == entryNameOf(layout, *answered)) {
                continue;
            }
            // Finds the first entry of that name after the answering one. With entries 2 and 7 and
            // an answer from entry 4 it is 7; with an answer from entry 9 there is none, and no
            // warning is made.
            const auto later =
                std::upper_bound(named->second.begin(), named->second.end(), alternative.entry);
            if (later != named->second.end()) {
                // The finding carries a dictionary line, so that it can be sorted among the
                // dictionary's own; the row's place in the table goes into the text.
                found.push_back(
                    {layout.lineOf(alternative.begin), Severity::Warning,
                     "položka odpovídá na větu " + slovnik::quoted(row.sentence) + " (" +
                         std::string(tablePath) + ":" + std::to_string(row.line) +
                         "), pro kterou je napsaná pozdější položka " +
                         slovnik::quoted(condition.entry) + " na řádku " +
                         std::to_string(layout.lineOf(layout.entries()[*later].marker))});
            }
        }
    }
    return found;
}

std::optional<CorpusTable> loadCorpusTable(const std::string& path, const DictionaryLayout& layout,
                                           std::ostream& out, std::ostream& err) {
    const InputFile file = readInputFile(path, kMaxTableBytes);
    if (!file.bytes) {
        err << "tarabus-slovnik: " << file.error << '\n';
        return std::nullopt;
    }
    CorpusTable table = readCorpusTable(*file.bytes);
    // Names are looked up only in a table that was read without errors, so the printed list holds
    // one kind of error or the other.
    if (table.errors.empty()) {
        table.errors = unknownEntries(layout, table);
    }
    if (!table.errors.empty()) {
        printDiagnostics(path, table.errors, out);
        return std::nullopt;
    }
    return table;
}

} // namespace tarabus::slovnik
