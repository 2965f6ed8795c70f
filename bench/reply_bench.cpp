// The reply time for one sentence against generated dictionaries of growing
// size, next to a raw baseline that only reads the same file's bytes and counts
// the entry markers. Run: reply_bench --benchmark_counters_tabular=true
#include "core/reply_engine.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A dictionary of `entries` entries of ordinary shape; only the last entry
// matches the sentence "posledni slovo".
std::string makeDictionary(int entries) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("tarabus-bench-" + std::to_string(entries) + ".txt");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < entries - 1; ++i) {
            out << "#jak se mas" << i << "&kde bydlis" << i << "?&"
                << "co delas dnes" << i
                << "_\r\nMam se dobre, diky za optani.\r\nBydlim v pocitaci, je tu teplo.\r\n"
                << "Ted zrovna odpovidam na tvoje otazky.\r\n";
        }
        out << "#posledni slovo\r\nA0\r\nA1\r\nA2\r\n";
    }
    return path.string();
}

void setCounters(benchmark::State& state, const std::string& path) {
    const auto bytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["MB/s"] =
        benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = bytes;
}

void replyTime(benchmark::State& state, const char* sentence) {
    const std::string path = makeDictionary(static_cast<int>(state.range(0)));
    tarabus::RandomGenerator random(1);
    tarabus::ReplyEngine engine(path, random);
    tarabus::ConversationState conversation;
    const tarabus::ReplySettings settings{"muz", false};
    for (auto _ : state) {
        auto reply = engine.reply(sentence, settings, conversation);
        benchmark::DoNotOptimize(reply);
    }
    setCounters(state, path);
}

void BM_ReplyNoMatch(benchmark::State& state) {
    replyTime(state, "nic takoveho tu neni");
}
void BM_ReplyMatchInLastEntry(benchmark::State& state) {
    replyTime(state, "posledni slovo");
}

// The floor: open the file, read all of it through a buffer, count the markers.
void BM_RawReadCountingMarkers(benchmark::State& state) {
    const std::string path = makeDictionary(static_cast<int>(state.range(0)));
    std::array<char, 64 * 1024> buffer{};
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        long markers = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            markers += std::count(buffer.data(), buffer.data() + n, '#');
        }
        ::close(fd);
        benchmark::DoNotOptimize(markers);
    }
    setCounters(state, path);
}

} // namespace

BENCHMARK(BM_RawReadCountingMarkers)
    ->Arg(1000)
    ->Arg(16000)
    ->Arg(220000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyNoMatch)->Arg(1000)->Arg(16000)->Arg(220000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyMatchInLastEntry)
    ->Arg(1000)
    ->Arg(16000)
    ->Arg(220000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
