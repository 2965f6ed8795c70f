#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarabus::slovnik {

enum class Command { Help, Check, Explain, Unanswered };

struct Invocation {
    Command command = Command::Help;
    std::string path;     // the dictionary, or the profiles folder
    std::string sentence; // UTF-8, for explain
    std::string gender = "muz";
    bool withoutQuestionMarks = false;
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
