// The log viewer on long conversation logs (1 MB to 2 GB): the time from the
// menu item to the first painted window, the longest the window then waits
// for its event loop while the rest of the log is indexed, and the memory the
// open viewer adds to the program's. The baseline, in the same run, is the
// viewer of an empty log. Then select-all and copy: the time to the
// clipboard and the window's longest wait for its event loop meanwhile,
// against the copy of an empty log and the copy line by line, at once, that
// the viewer made before, in the same run.
#include "tarabus/log_viewer/log_view.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

void writeLog(const QString& path, qint64 bytes) {
    QFile file(path);
    file.open(QIODevice::Append);
    QByteArray block;
    const QByteArray line = "P: To bylo sice hezk\xE9, ale v\xF9"
                            "bec jsem ti nerozum\xECl.\r\n";
    while (block.size() < (1 << 20)) {
        block += line;
    }
    for (qint64 written = 0; written < bytes; written += block.size()) {
        file.write(block);
    }
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

tarabus::LogView& openView(tarabus::TwndHlavni& window) {
    return *window.findChild<tarabus::TwndZaznam*>()->findChild<tarabus::LogView*>();
}

// Turns the event loop until the whole log is indexed; the longest turn.
double longestStallMs(const tarabus::LogView& view) {
    double longest = 0;
    QElapsedTimer turn;
    while (!view.lines().isComplete()) {
        turn.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    return longest;
}

// A log of one line of `bytes` bytes, each `byte`.
void writeOneLine(const QString& path, qint64 bytes, char byte) {
    QFile file(path);
    file.open(QIODevice::Append);
    const QByteArray block(1 << 20, byte);
    for (qint64 written = 0; written < bytes; written += block.size()) {
        file.write(block);
    }
}

void measureOpening(benchmark::State& state, tarabus::testing::SessionFixture& session) {
    double stall = 0;
    double added = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        session.window().menus().Zaznam->trigger();
        QCoreApplication::processEvents(); // the first paint
        state.PauseTiming();
        stall = std::max(stall, longestStallMs(openView(session.window())));
        added = std::max(added, residentMiB() - before);
        tarabus::TwndZaznam::closeOpenViewers(session.window());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["stall_ms"] = stall;
    state.counters["added_MiB"] = added;
}

void startSession(tarabus::testing::SessionFixture& session) {
    session.addUser(QStringLiteral("Eva"), "PsaniVtipuPriStartu=0\n");
    session.start();
    session.logIn();
}

void BM_OpenLogViewer(benchmark::State& state) {
    tarabus::testing::SessionFixture session;
    startSession(session);
    writeLog(session.window().conversationLogPath(), state.range(0) << 20);
    measureOpening(state, session);
}

// Hostile logs: one line of 100 MB of letters, and 64 MB of NUL bytes.
void BM_OpenLogOfOneLongLine(benchmark::State& state) {
    tarabus::testing::SessionFixture session;
    startSession(session);
    writeOneLine(session.window().conversationLogPath(), state.range(0) << 20,
                 state.range(1) != 0 ? 'a' : '\0');
    measureOpening(state, session);
}

tarabus::LogView& openedViewOf(tarabus::testing::SessionFixture& session, qint64 megabytes) {
    startSession(session);
    writeLog(session.window().conversationLogPath(), megabytes << 20);
    session.window().menus().Zaznam->trigger();
    tarabus::LogView& view = openView(session.window());
    while (!view.lines().isComplete()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return view;
}

void pressKeys(tarabus::LogView& view, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &press);
}

void BM_CopyWholeLog(benchmark::State& state) {
    tarabus::testing::SessionFixture session;
    tarabus::LogView& view = openedViewOf(session, state.range(0));
    double stall = 0;
    std::size_t characters = 0;
    for (auto _ : state) {
        QApplication::clipboard()->clear();
        bool finished = false;
        const auto connection = QObject::connect(&view, &tarabus::LogView::copyFinished,
                                                 [&finished] { finished = true; });
        QElapsedTimer turn;
        turn.start();
        pressKeys(view, Qt::Key_A);
        pressKeys(view, Qt::Key_C);
        stall = std::max(stall, turn.nsecsElapsed() / 1e6);
        while (!finished) {
            turn.start();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            stall = std::max(stall, turn.nsecsElapsed() / 1e6);
        }
        QObject::disconnect(connection);
        characters = static_cast<std::size_t>(QApplication::clipboard()->text().size());
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["stall_ms"] = stall;
    state.counters["characters"] = static_cast<double>(characters);
}

// The copy as the viewer made it before: every line read through the index
// and joined, at once on the window's thread; the whole time is one stall.
void BM_CopyWholeLogLineByLine(benchmark::State& state) {
    tarabus::testing::SessionFixture session;
    const tarabus::LogView& view = openedViewOf(session, state.range(0));
    double stall = 0;
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        QStringList text;
        for (int row = 0; row < view.lines().rowCount(); ++row) {
            text << view.lines().line(row);
        }
        QApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
        stall = std::max(stall, turn.nsecsElapsed() / 1e6);
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["stall_ms"] = stall;
}

} // namespace

BENCHMARK(BM_CopyWholeLog)
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CopyWholeLogLineByLine)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenLogViewer)
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenLogOfOneLongLine)
    ->Args({100, 1})
    ->Args({64, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
