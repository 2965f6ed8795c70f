// The reply time for one sentence against generated dictionaries of growing
// size, next to the honest floor for a program that reads the whole file at
// every sentence: one memchr pass over the same bytes, once through read()
// and once through a mapping (take the faster of the two as the baseline).
// The same dictionary is also written as a Linux editor saves it (UTF-8, LF
// line ends, no byte-order mark), to compare the two encodings' costs. The
// shipped dictionary is measured the same way, beside its own floor: its
// alternatives are short and begin with the letters sentences use, so the
// skip over ruled-out alternatives stops more often than in the generated
// ones. TARABUS_BENCH_DICTIONARY names another dictionary to measure in its
// place (an older one, say).
// Run: reply_bench --benchmark_counters_tabular=true
#include "core/cp1250.h"
#include "core/letter_folding.h"
#include "core/reply_engine.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Form { Cp1250CrLf, Utf8Lf };

// The text of a dictionary of `entries` entries of ordinary shape, with Czech
// answers; only the last entry matches the sentence "posledni slovo".
std::string dictionaryText(int entries) {
    const std::string answers = tarabus::cp1250::literal(
        "Mám se dobře, díky za optání.\r\nBydlím v počítači, je tu teplo.\r\n"
        "Teď zrovna odpovídám na tvoje otázky.\r\n");
    std::string text;
    for (int i = 0; i < entries - 1; ++i) {
        const std::string n = std::to_string(i);
        text += "#jak se mas" + n + "&kde bydlis" + n + "?&co delas dnes" + n + "_\r\n" + answers;
    }
    return text + "#posledni slovo\r\nA0\r\nA1\r\nA2\r\n";
}

std::string asUtf8WithLf(const std::string& cp1250Text) {
    std::string utf8 = tarabus::cp1250::toUtf8(cp1250Text);
    std::erase(utf8, '\r');
    return utf8;
}

std::string makeDictionary(int entries, Form form = Form::Cp1250CrLf) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarabus-reply-bench-" + std::to_string(entries) +
                                                  (form == Form::Utf8Lf ? "-utf8" : "") + ".txt");
    if (!std::filesystem::exists(path)) {
        const std::string text = dictionaryText(entries);
        std::ofstream out(path, std::ios::binary);
        out << (form == Form::Utf8Lf ? asUtf8WithLf(text) : text);
    }
    return path.string();
}

void setCounters(benchmark::State& state, const std::string& path) {
    const auto bytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["MB/s"] =
        benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = bytes;
}

std::string shippedDictionary() {
    const char* chosen = std::getenv("TARABUS_BENCH_DICTIONARY");
    return chosen != nullptr && *chosen != '\0' ? chosen : TARABUS_SHIPPED_DICTIONARY;
}

std::string generatedOrShipped(const benchmark::State& state, Form form = Form::Cp1250CrLf) {
    const auto entries = static_cast<int>(state.range(0));
    return entries == 0 ? shippedDictionary() : makeDictionary(entries, form);
}

void replyTime(benchmark::State& state, const char* sentence, Form form) {
    const std::string path = generatedOrShipped(state, form);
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

// For the shipped dictionary, words that no entry holds but whose first
// letters begin many alternatives, so the skip stops as often as it can.
void BM_ReplyNoMatch(benchmark::State& state) {
    replyTime(state, state.range(0) == 0 ? "prdlacky kvakani mrnousek" : "nic takoveho tu neni",
              Form::Cp1250CrLf);
}
void BM_ReplyMatchInLastEntry(benchmark::State& state) {
    replyTime(state, "posledni slovo", Form::Cp1250CrLf);
}
void BM_ReplyNoMatchUtf8(benchmark::State& state) {
    replyTime(state, "nic takoveho tu neni", Form::Utf8Lf);
}
void BM_ReplyMatchInLastEntryUtf8(benchmark::State& state) {
    replyTime(state, "posledni slovo", Form::Utf8Lf);
}

struct EverydaySentence {
    std::string engineSentence; // folded and lower-cased, as the window hands it over
    tarabus::ReplySettings settings;
};

// The sentences of the tables in the corpus folder (the last of five fields
// separated by "|"), each as its row's user types it.
std::vector<EverydaySentence> everydaySentences() {
    std::vector<EverydaySentence> sentences;
    for (const auto& table : std::filesystem::directory_iterator(TARABUS_CORPUS_DIR)) {
        std::ifstream in(table.path());
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            for (std::size_t from = 0, bar; fields.size() < 4; from = bar + 1) {
                if ((bar = line.find('|', from)) == std::string::npos || line[0] == '#') {
                    break;
                }
                fields.push_back(line.substr(from, bar - from));
            }
            const auto typed = tarabus::cp1250::fromUtf8(line.substr(line.rfind('|') + 1));
            if (fields.size() < 4 || !typed) {
                continue;
            }
            std::string sentence;
            for (const char byte : *typed) {
                sentence += tarabus::foldLetter(byte);
            }
            tarabus::lowerCaseAsciiLetters(sentence);
            const bool woman = fields[1].find("zena") != std::string::npos;
            const bool without = fields[2].find("bez") != std::string::npos;
            sentences.push_back({sentence, {woman ? "zena" : "muz", without}});
        }
    }
    return sentences;
}

// The mean reply to the sentences people type, on the shipped dictionary:
// most match somewhere in the file, some get a stock reply after all of it.
void BM_ReplyEverydaySentences(benchmark::State& state) {
    const std::string path = shippedDictionary();
    const std::vector<EverydaySentence> sentences = everydaySentences();
    tarabus::RandomGenerator random(1);
    tarabus::ReplyEngine engine(path, random);
    tarabus::ConversationState conversation;
    std::size_t next = 0;
    for (auto _ : state) {
        const EverydaySentence& sentence = sentences[next++ % sentences.size()];
        auto reply = engine.reply(sentence.engineSentence, sentence.settings, conversation);
        benchmark::DoNotOptimize(reply);
    }
    setCounters(state, path);
    state.counters["sentences"] = static_cast<double>(sentences.size());
}

// The floor through read(): open the file, read all of it through a buffer
// and look for a byte that is not there with memchr.
void BM_RawReadMemchr(benchmark::State& state) {
    const std::string path = generatedOrShipped(state);
    std::array<char, 64 * 1024> buffer{};
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const void* found = nullptr;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0 && found == nullptr;) {
            found = std::memchr(buffer.data(), '\x01', static_cast<std::size_t>(n));
        }
        ::close(fd);
        benchmark::DoNotOptimize(found);
    }
    setCounters(state, path);
}

// The floor through a mapping: open, map, one memchr pass, unmap.
void BM_RawMapMemchr(benchmark::State& state) {
    const std::string path = generatedOrShipped(state);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        const auto size = static_cast<std::size_t>(info.st_size);
        void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        benchmark::DoNotOptimize(std::memchr(bytes, '\x01', size));
        ::munmap(bytes, size);
    }
    setCounters(state, path);
}

} // namespace

namespace {

void dictionarySizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(16000)->Arg(220000)->Unit(benchmark::kMillisecond);
}

// Entries of a generated dictionary; 0 stands for the shipped one.
void shippedAndGeneratedSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0);
    dictionarySizes(benchmark);
}

} // namespace

BENCHMARK(BM_RawReadMemchr)->Apply(shippedAndGeneratedSizes);
BENCHMARK(BM_RawMapMemchr)->Apply(shippedAndGeneratedSizes);
BENCHMARK(BM_ReplyNoMatch)->Apply(shippedAndGeneratedSizes);
BENCHMARK(BM_ReplyEverydaySentences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyMatchInLastEntry)->Apply(dictionarySizes);
BENCHMARK(BM_ReplyNoMatchUtf8)->Apply(dictionarySizes);
BENCHMARK(BM_ReplyMatchInLastEntryUtf8)->Apply(dictionarySizes);

BENCHMARK_MAIN();
