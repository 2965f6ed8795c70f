// What a long conversation costs: the resident memory each further line of
// the conversation surface takes (from 100,000 to 200,000 lines) against the
// line's own text (its characters as UTF-16 and a line break), beside a plain
// QPlainTextEdit holding the same lines in the same run; and the CPU the main
// window uses at rest (empty, at 100,000 and at 200,000 lines), which must not
// grow with the conversation.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>

namespace {

constexpr int kLines = 100000;

QString lineNumber(int i) {
    return QStringLiteral("P: To bylo sice hezké, ale vůbec jsem ti nerozuměl. Zkus to říct "
                          "jinak, %1.")
        .arg(i);
}

double residentBytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) * 1024.0;
        }
    }
    return 0;
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The share of one core the event loop takes over five seconds at rest.
double idleCpuPercent() {
    const double start = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop rest;
    QTimer::singleShot(5000, &rest, &QEventLoop::quit);
    rest.exec();
    return 100 * (cpuSeconds() - start) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

// Adds lines first..first+kLines-1; the resident memory after them.
double addLines(const std::function<void(const QString&)>& append, int first) {
    for (int i = first; i < first + kLines; ++i) {
        append(lineNumber(i));
    }
    QCoreApplication::processEvents();
    return residentBytes();
}

void measure(benchmark::State& state, const std::function<void(const QString&)>& append) {
    const double start = residentBytes();
    const double atFirst = addLines(append, 0);
    state.counters["idle_cpu_percent_100k"] = idleCpuPercent();
    const double atSecond = addLines(append, kLines);
    state.counters["idle_cpu_percent_200k"] = idleCpuPercent();
    const double textBytes = 2.0 * static_cast<double>(lineNumber(kLines).size() + 1);
    state.counters["MiB_at_100k_lines"] = (atFirst - start) / (1 << 20);
    state.counters["bytes_per_further_line"] = (atSecond - atFirst) / kLines;
    state.counters["text_bytes_per_line"] = textBytes;
    state.counters["ratio_to_text"] = (atSecond - atFirst) / kLines / textBytes;
}

void BM_ConversationMemory(benchmark::State& state) {
    for (auto _ : state) {
        tarabus::testing::MainWindowHarness harness;
        harness.create();
        harness.startSession();
        harness.window().show();
        QCoreApplication::processEvents();
        state.counters["idle_cpu_percent_empty"] = idleCpuPercent();
        harness.window().state().Replying = true;
        measure(state, [&harness](const QString& line) { harness.memo().appendLine(line); });
        harness.window().state().Replying = false;
    }
}

// The baseline: a plain text box holding every line in its document.
void BM_PlainTextEditMemory(benchmark::State& state) {
    for (auto _ : state) {
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.setUndoRedoEnabled(false);
        edit.resize(473, 273);
        edit.show();
        QCoreApplication::processEvents();
        measure(state, [&edit](const QString& line) {
            QTextCursor cursor(edit.document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(line + QLatin1Char('\n'));
            edit.setTextCursor(cursor);
        });
    }
}

} // namespace

BENCHMARK(BM_ConversationMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
