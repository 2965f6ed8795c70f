// What a sentence costs in the conversation log: its "C: " and "P: " lines
// written and flushed to disk one by one, as the log does, next to the same
// two appends without the flush. The log lies in the temporary folder, or in
// TARABUS_BENCH_FOLDER when set (name a folder on the disk that matters: a
// tmpfs flushes for free). Run: conversation_log_bench
#include "core/conversation_log.h"
#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/log_lines.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string logPath(const char* name) {
    const char* chosen = std::getenv("TARABUS_BENCH_FOLDER");
    const std::filesystem::path folder =
        chosen != nullptr ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    const auto path = folder / name;
    std::filesystem::remove(path);
    return path.string();
}

const std::string kUserLine = tarabus::log_lines::userLine("Ahoj, jak se dneska mas?");
const std::string kComputerLine = tarabus::log_lines::computerLine("Mam se dobre, a ty?");

void BM_SentenceFlushed(benchmark::State& state) {
    const std::string path = logPath("tarabus-bench-zapisy.txt");
    tarabus::ConversationLog log;
    if (log.open(path) != 0) {
        state.SkipWithError("the log cannot be opened");
        return;
    }
    for (auto _ : state) {
        log.writeLine(kUserLine);
        log.writeLine(kComputerLine);
    }
    log.close();
    std::filesystem::remove(path);
}

// The baseline: the same two whole-line appends on an O_APPEND descriptor,
// left to the file system to write out whenever it likes.
void BM_SentenceUnflushed(benchmark::State& state) {
    const std::string path = logPath("tarabus-bench-zapisy-raw.txt");
    const tarabus::OpenedFile log = tarabus::openForWriting(path, O_APPEND | O_CREAT, 0);
    if (log.fd < 0) {
        state.SkipWithError("the log cannot be opened");
        return;
    }
    const std::string userRecord = kUserLine + "\r\n";
    const std::string computerRecord = kComputerLine + "\r\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarabus::appendAllOrNothing(log.fd, userRecord));
        benchmark::DoNotOptimize(tarabus::appendAllOrNothing(log.fd, computerRecord));
    }
    ::close(log.fd);
    std::filesystem::remove(path);
}

BENCHMARK(BM_SentenceFlushed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SentenceUnflushed)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
