#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarabus::slovnik {

enum class Command { Help, Check, Explain, Unanswered, Test };

struct Invocation {
    Command command = Command::Help;
    // The dictionary, or the profiles folder. Empty for test without one: the
    // dictionary beside the tool.
    std::string path;
    std::string sentence; // UTF-8, for explain
    std::string gender = "muz";
    bool withoutQuestionMarks = false;
    std::string table; // the table of sentences of test and of check --corpus
};

// The invocation, or a Czech message (UTF-8) about what is wrong with it.
struct ParsedCommandLine {
    std::optional<Invocation> invocation;
    std::string error;
};

// `arguments` without the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

} // namespace tarabus::slovnik
