#pragma once

#include "slovnik_tool/diagnostic.h"

#include <string>
#include <string_view>
#include <vector>

// A table of sentences with what a fitting answer to each is (the format is
// described in data/korpus/README.md), read so that `tarabus-slovnik test` can
// run it against a dictionary.
namespace tarabus::slovnik {

enum class ConditionKind {
    Entry,    // heslo ALT: the entry ALT answers
    Topic,    // tema STEM,…: each answer of the answering entry holds a stem
    NotEntry, // ne ALT: the entry ALT does not answer
    Answered, // odpoved: an entry answers, not a stock reply nor a catch-all
};

struct Condition {
    ConditionKind kind = ConditionKind::Answered;
    std::string entry;              // heslo, ne: the first alternative as written, CP1250
    std::vector<std::string> stems; // tema: plain lower-case letters a..z
};

struct CorpusRow {
    int line = 0;
    std::string category;
    std::string gender; // "muz" or "zena"
    bool withoutQuestionMarks = false;
    std::vector<Condition> conditions;
    std::string sentence; // as typed, code page 1250
};

struct CorpusTable {
    std::vector<std::string> categories; // in the order declared
    std::vector<CorpusRow> rows;
    // One error at most per line, in line order (Czech, UTF-8). When there
    // are any, the rows are not to be run.
    std::vector<Diagnostic> errors;
};

// Reads the table's bytes, UTF-8 or code page 1250 decided as for a
// dictionary. Work and memory grow linearly with the input.
CorpusTable readCorpusTable(std::string_view fileBytes);

} // namespace tarabus::slovnik
