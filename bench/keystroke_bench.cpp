// The cost of one keystroke on the conversation surface as the conversation
// grows: typing a character and taking it back with Backspace, against a memo
// that already holds 10 to 10,000 lines. It must stay flat: nothing in the
// typing path may copy or scan the whole memo.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void fillConversation(tarabus::TwndHlavni& window, int lines) {
    window.state().Replying = true;
    for (int i = 0; i < lines; ++i) {
        window.memoBox().appendLine(
            QStringLiteral("Toto je jeden z mnoha radku dlouheho rozhovoru s pocitacem."));
    }
    window.state().Replying = false;
    window.state().InputLine = window.memoBox().lastLineNumber();
}

void BM_KeystrokeAndBackspace(benchmark::State& state) {
    tarabus::testing::MainWindowHarness harness;
    harness.create();
    harness.startSession();
    fillConversation(harness.window(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        harness.type(QStringLiteral("a\b"));
    }
    harness.sounds.played.clear();
    state.counters["lines"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_KeystrokeAndBackspace)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
