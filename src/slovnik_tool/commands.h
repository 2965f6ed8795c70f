#pragma once

#include "slovnik_tool/command_line.h"

#include <cstdint>
#include <ostream>

namespace tarabus::slovnik {

// The largest dictionary the tool reads; many times any real one.
inline constexpr std::uintmax_t kMaxDictionaryBytes = 16 * 1024 * 1024;

// Exit statuses of the tool.
inline constexpr int kClean = 0;
inline constexpr int kWarnings = 1; // check: only warnings; test: a row that misses
inline constexpr int kErrors = 2;   // also: the command could not be carried out

// Each prints its results to `out` and its failures, in Czech, to `err`.
int runCheck(const Invocation& invocation, std::ostream& out, std::ostream& err);
int runExplain(const Invocation& invocation, std::ostream& out, std::ostream& err);
int runUnanswered(const Invocation& invocation, std::ostream& out, std::ostream& err);
int runTest(const Invocation& invocation, std::ostream& out, std::ostream& err);

// The whole tool: parses the arguments (without the program's name) and runs.
int runTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace tarabus::slovnik
