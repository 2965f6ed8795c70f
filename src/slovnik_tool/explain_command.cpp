/*
 * Explains how the dictionary responds to one sentence. The sentence is converted to code page
 * 1250, the file is read and laid out, and explainSentence() works out the match; ExplainPrinter
 * then writes the settings, the answers or stock replies, and the earlier alternatives that
 * failed. Indices in the Explanation refer to the layout's alternatives, so both must come from
 * the same dictionary. Dictionary text is converted to UTF-8 on its way out, while the path is
 * printed as given.
 */
#include "core/cp1250.h"
#include "core/stock_replies.h"
#include "slovnik_tool/commands.h"
#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/dictionary_source.h"
#include "slovnik_tool/input_file.h"
#include "slovnik_tool/sentence_explainer.h"

namespace tarabus::slovnik {
namespace {

// Enough to see why the usual suspects failed.
constexpr std::size_t kMostCandidatesShown = 40;

// For Gender and Question the alternative's own mark tells which of two sentences applies. A
// Gender failure implies a mark, since passesGender() lets unmarked alternatives through, so "not
// Male" here means Female.
std::string reasonText(const Alternative& alternative, const MatchResult& result) {
    switch (result.mismatch) {
    case Mismatch::Gender:
        return alternative.gender == GenderMark::Male ? "platí jen pro muže (má „_“)"
                                                      : "platí jen pro ženy (má „-“)";
    case Mismatch::Question:
        return alternative.question ? "je otázka (má „?“), věta ne"
                                    : "věta je otázka, alternativa nemá „?“";
    case Mismatch::TooManyWords:
        return "má víc než pět slov";
    case Mismatch::MissingWord:
        return "ve větě chybí slovo " + quoted(result.missingWord);
    case Mismatch::None:
        break;
    }
    return "odpovídá";
}

// Quotes the words one by one, so that the reader sees where the sentence was split.
std::string wordsText(const SentenceWords& sentence) {
    std::string text;
    for (const std::string& word : sentence.words) {
        text += (text.empty() ? "" : " ") + quoted(word);
    }
    return text;
}

// Keeps references to the layout, the invocation and the stream, so all three must outlive it.
class ExplainPrinter {
public:
    ExplainPrinter(const DictionaryLayout& layout, const Invocation& invocation, std::ostream& out)
        : m_layout(layout), m_invocation(invocation), m_out(out) {}

    void print(const std::string& engineSentence, const Explanation& explanation) {
        m_out << "Věta vypadá pro slovník takto: " << quoted(engineSentence) << '\n'
              << "Slova věty: " << wordsText(explanation.sentence)
              << (explanation.sentence.question ? "; je to otázka" : "; není to otázka") << '\n'
              << "Nastavení: PohlaviUzivatele=" << m_invocation.gender << ", NepouzivatOtazniky "
              << (m_invocation.withoutQuestionMarks ? "zapnuto" : "vypnuto") << "\n\n";
        // Without a stock reply `matched` has to hold an index, as it is dereferenced unchecked;
        // with one it may be set or empty, and printStockReply() tells the two apart.
        if (explanation.stockReply()) {
            printStockReply(explanation);
        } else {
            printAnswers(m_layout.alternatives()[*explanation.matched]);
        }
        printCandidates(explanation);
        // Compares the engine's form of the sentence, so capitals that the user typed make no
        // difference.
        if (engineSentence == "konec") {
            m_out << "\nPo odpovědi věta " << quoted("konec") << " program zavře.\n";
        }
    }

private:
    // The alternative with its entry, which is named by its first alternative.
    std::string where(const Alternative& alternative) const {
        // The layout's scan reads at least one alternative for a marker, so an entry's first can
        // be looked up unchecked. The two line numbers can differ, because a pattern may run on
        // past a line end that directly follows its marker.
        const Entry& entry = m_layout.entries()[alternative.entry];
        const Alternative& first = m_layout.alternatives()[entry.firstAlternative];
        return "položka " + quoted(m_layout.textOf(first)) + " z řádku " +
               std::to_string(m_layout.lineOf(entry.marker)) + ", alternativa " +
               quoted(m_layout.textOf(alternative)) + " na řádku " +
               std::to_string(m_layout.lineOf(alternative.begin));
    }

    void printAnswers(const Alternative& alternative) {
        m_out << "Odpoví " << where(alternative) << ".\n"
              << "Jedna z jejích tří odpovědí, los nikdy nedá tutéž jako minule:\n";
        // Answers are numbered from 0 in the layout and from 1 on the screen.
        for (int number = 0; number < 3; ++number) {
            const std::string answer = m_layout.answer(alternative, number);
            m_out << "  " << number + 1 << ". "
                  << (answer.empty() ? "(prázdná odpověď)" : printable(answer)) << '\n';
        }
    }

    void printStockReply(const Explanation& explanation) {
        if (explanation.matched) {
            m_out << "Větě odpovídá " << where(m_layout.alternatives()[*explanation.matched])
                  << ", ale končí přesně na konci souboru, takže nemá odpovědi.\n";
        } else {
            m_out << "Žádná alternativa slovníku větě neodpovídá.\n";
        }
        m_out << "Přijde jedna z devíti náhradních odpovědí:\n";
        for (int number = 0; number < kStockReplyCount; ++number) {
            m_out << "  " << number + 1 << ". "
                  << cp1250::toUtf8(stockReply(number, m_invocation.gender)) << '\n';
        }
    }

    void printCandidates(const Explanation& explanation) {
        const auto& candidates = explanation.candidates;
        if (!candidates.empty()) {
            m_out << "\nDřívější alternativy se společným slovem, které neodpověděly:\n";
        }
        for (std::size_t i = 0; i < candidates.size() && i < kMostCandidatesShown; ++i) {
            const Alternative& alternative = m_layout.alternatives()[candidates[i].alternative];
            m_out << "  řádek " << m_layout.lineOf(alternative.begin) << ' '
                  << quoted(m_layout.textOf(alternative)) << ": "
                  << reasonText(alternative, candidates[i].result) << '\n';
        }
        // With 45 candidates, 40 are listed and this line reports the other 5.
        if (candidates.size() > kMostCandidatesShown) {
            m_out << "  … a dalších " << candidates.size() - kMostCandidatesShown << '\n';
        }
        // The blank line normally comes with the candidates' heading; without candidates it is
        // added here.
        m_out << (candidates.empty() ? "\n" : "")
              << "Dřívějších alternativ bez společného slova: " << explanation.unrelatedAlternatives
              << '\n';
    }

    const DictionaryLayout& m_layout;
    const Invocation& m_invocation;
    std::ostream& m_out;
};

} // namespace

int runExplain(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    // Tested before the file is opened, so an unusable sentence is reported even when the path is
    // wrong too.
    const std::optional<std::string> typed = cp1250::fromUtf8(invocation.sentence);
    if (!typed) {
        err << "tarabus-slovnik: věta obsahuje znak, který kódování CP1250 nezná; do okna "
               "programu ho napsat nejde\n";
        return kErrors;
    }
    const InputFile file = readInputFile(invocation.path, kMaxDictionaryBytes);
    if (!file.bytes) {
        err << "tarabus-slovnik: " << file.error << '\n';
        return kErrors;
    }
    // Must stay alive until printing ends, because the printer refers to its layout.
    const DictionarySource source = readDictionarySource(*file.bytes);
    const std::string engineSentence = engineSentenceOf(*typed);
    const ReplySettings settings{invocation.gender, invocation.withoutQuestionMarks};
    out << "Slovník: " << invocation.path << " (kódování " << encodingName(source) << ")\n";
    ExplainPrinter(source.layout, invocation, out)
        .print(engineSentence, explainSentence(source.layout, engineSentence, settings));
    // The status says that the explanation was printed, also when no alternative matched.
    return kClean;
}

} // namespace tarabus::slovnik
