/*
 * Runs a table of sentences against a dictionary and reports the rows whose answer does not fit.
 * The dictionary is found and read first, because loading the table needs its layout; a failure in
 * one of these steps ends the run with kErrors. The verdicts then come back in the order of the
 * rows, and MissPrinter words those that miss. The shares by category and their sum follow, and
 * the sum decides the exit status.
 */
#include "slovnik_tool/commands.h"
#include "slovnik_tool/corpus_run.h"
#include "slovnik_tool/dictionary_source.h"
#include "slovnik_tool/input_file.h"

#include <filesystem>
#include <system_error>

namespace tarabus::slovnik {
namespace {

// The dictionary that the program beside the tool reads.
std::optional<std::string> dictionaryBesideTool() {
    // The error code overload reports a failed read of the link without throwing, so the caller
    // can ask for a path instead. The link leads to the running executable, which makes the result
    // independent of the current folder.
    std::error_code error;
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return (tool.parent_path() / "slovnik.txt").string();
}

// Writes one line of output for a row that misses. It keeps references to the layout, both paths
// and the stream, so these must outlive the printer; in runTest they are declared before it or
// passed in.
class MissPrinter {
public:
    MissPrinter(const DictionaryLayout& layout, const std::string& tablePath,
                const std::string& dictionaryPath, std::ostream& out)
        : m_layout(layout), m_tablePath(tablePath), m_dictionaryPath(dictionaryPath), m_out(out) {}

    void print(const CorpusRow& row, const RowVerdict& verdict) {
        m_out << m_tablePath << ':' << row.line << ": nesedí: " << slovnik::quoted(row.sentence)
              << " (" << (row.gender == "zena" ? "žena" : "muž")
              << (row.withoutQuestionMarks ? ", bez otazníků" : "") << ") – " << answerText(verdict)
              << "; čeká se: ";
        // The separator goes before each item but the first, so two unmet conditions read "a; b"
        // with nothing after the last.
        for (std::size_t i = 0; i < verdict.unmet.size(); ++i) {
            m_out << (i == 0 ? "" : "; ") << verdict.unmet[i];
        }
        m_out << '\n';
    }

private:
    std::string answerText(const RowVerdict& verdict) const {
        // No answering alternative means a stock reply. This test has to come first, since
        // `answered` is dereferenced right below.
        if (!verdict.answered) {
            return "přišla náhradní odpověď";
        }
        const Alternative& alternative = m_layout.alternatives()[*verdict.answered];
        const Alternative& first = m_layout.firstOfEntry(alternative);
        std::string text = std::string("odpověděla ") + (verdict.catchAll ? "všeobecná " : "") +
                           "položka " + slovnik::quoted(m_layout.textOf(first)) + " (" +
                           m_dictionaryPath + ":" +
                           std::to_string(m_layout.lineOf(alternative.begin));
        // Compares addresses, not texts: the alternative is named separately only when it is not
        // the one that heads its entry. The line number printed above is that of the alternative
        // itself, even when the quoted entry begins on an earlier line.
        if (&alternative != &first) {
            text += ", alternativa " + slovnik::quoted(m_layout.textOf(alternative));
        }
        text += "):";
        // Answers are numbered 0 to 2 and come out as `: first / second / third`.
        for (int number = 0; number < 3; ++number) {
            text +=
                (number == 0 ? " " : " / ") + slovnik::quoted(m_layout.answer(alternative, number));
        }
        return text;
    }

    const DictionaryLayout& m_layout;
    const std::string& m_tablePath;
    const std::string& m_dictionaryPath;
    std::ostream& m_out;
};

} // namespace

int runTest(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    // An empty path means that none was given; only then is the tool's own folder searched. A
    // given path is used as it stands, so the message below can appear only without one.
    const std::optional<std::string> dictionaryPath =
        invocation.path.empty() ? dictionaryBesideTool() : invocation.path;
    if (!dictionaryPath) {
        err << "tarabus-slovnik: nástroj nezjistil svou složku; zadejte soubor slovníku\n";
        return kErrors;
    }
    const InputFile file = readInputFile(*dictionaryPath, kMaxDictionaryBytes);
    if (!file.bytes) {
        err << "tarabus-slovnik: " << file.error << '\n';
        return kErrors;
    }
    const DictionarySource source = readDictionarySource(*file.bytes);
    const std::optional<CorpusTable> table =
        loadCorpusTable(invocation.table, source.layout, out, err);
    // Nothing is printed here: the loader was handed both streams along with the layout.
    if (!table) {
        return kErrors;
    }
    const CorpusResult result = runCorpus(source.layout, *table);
    MissPrinter printer(source.layout, invocation.table, *dictionaryPath, out);
    // Starts at zero and gathers the categories in the loop below, so its line is printed last.
    CategoryShare total{"celkem", 0, 0};
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        // `verdicts[i]` belongs to `rows[i]`; the two must keep the same order and length.
        if (!result.verdicts[i].fits()) {
            printer.print(table->rows[i], result.verdicts[i]);
        }
    }
    for (const CategoryShare& share : result.shares) {
        out << printable(share.category) << ": " << shareText(share) << '\n';
        total.fitting += share.fitting;
        total.total += share.total;
    }
    out << total.category << ": " << shareText(total) << '\n';
    // One row that misses is enough for kWarnings. Shares of 3 of 3 and 4 of 5 add up to 7 of 8,
    // which is not clean.
    return total.fitting == total.total ? kClean : kWarnings;
}

} // namespace tarabus::slovnik
