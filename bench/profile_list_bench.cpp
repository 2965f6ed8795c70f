// Reading the user list: a list with one very long name and a list of many
// short names, at growing sizes, next to a raw baseline that only reads the
// same file's bytes. Time in step with the size shows as the same MB/s at
// every size. Run: profile_list_bench --benchmark_counters_tabular=true
#include "core/profile_store.h"

#include <array>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

enum class Shape { OneLongName, ManyShortNames };

// A program folder whose profily/profily.txt holds about `bytes` bytes.
std::string makeProgramFolder(Shape shape, long bytes) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tarabus-list-bench-" + std::to_string(static_cast<int>(shape)) + "-" +
                         std::to_string(bytes));
    const auto list = folder / "profily" / "profily.txt";
    if (!std::filesystem::exists(list)) {
        std::filesystem::create_directories(list.parent_path());
        std::ofstream out(list, std::ios::binary);
        if (shape == Shape::OneLongName) {
            out << std::string(static_cast<std::size_t>(bytes), 'x') << "\r\n";
        } else {
            for (long written = 0; written < bytes; written += 12) {
                out << "Uzivatel" << written % 1000 << "\r\n";
            }
        }
    }
    return folder.string() + "/";
}

void setCounters(benchmark::State& state, const std::string& programFolder) {
    const auto bytes =
        static_cast<double>(std::filesystem::file_size(programFolder + "profily/profily.txt"));
    state.counters["MB/s"] =
        benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadList(benchmark::State& state, Shape shape) {
    const std::string folder = makeProgramFolder(shape, state.range(0));
    const tarabus::ProfileStore store(folder);
    for (auto _ : state) {
        auto names = store.readList();
        benchmark::DoNotOptimize(names);
    }
    setCounters(state, folder);
}

// The floor: open the list and read all of it through a buffer.
void BM_RawRead(benchmark::State& state, Shape shape) {
    const std::string folder = makeProgramFolder(shape, state.range(0));
    const std::string list = folder + "profily/profily.txt";
    std::array<char, 64 * 1024> buffer{};
    for (auto _ : state) {
        const int fd = ::open(list.c_str(), O_RDONLY);
        long total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            total += n;
        }
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    setCounters(state, folder);
}

BENCHMARK_CAPTURE(BM_RawRead, OneLongName, Shape::OneLongName)->Arg(1 << 20)->Arg(10 << 20);
BENCHMARK_CAPTURE(BM_ReadList, OneLongName, Shape::OneLongName)->Arg(1 << 20)->Arg(10 << 20);
BENCHMARK_CAPTURE(BM_RawRead, ManyShortNames, Shape::ManyShortNames)->Arg(1 << 20)->Arg(10 << 20);
BENCHMARK_CAPTURE(BM_ReadList, ManyShortNames, Shape::ManyShortNames)->Arg(1 << 20)->Arg(10 << 20);

} // namespace

BENCHMARK_MAIN();
