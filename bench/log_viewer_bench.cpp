// The time the log viewer takes to show a long conversation log: from the menu
// item to the first painted window, for logs of 1 MB and 20 MB.
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void writeLog(const QString& path, qint64 bytes) {
    QFile file(path);
    file.open(QIODevice::Append);
    const QByteArray line = "P: To bylo sice hezk\xE9, ale v\xF9"
                            "bec jsem ti nerozum\xECl.\r\n";
    for (qint64 written = 0; written < bytes; written += line.size()) {
        file.write(line);
    }
}

void BM_OpenLogViewer(benchmark::State& state) {
    tarabus::testing::SessionFixture session;
    session.addUser(QStringLiteral("Eva"), "PsaniVtipuPriStartu=0\n");
    session.start();
    session.logIn();
    writeLog(session.window().conversationLogPath(), state.range(0) << 20);
    for (auto _ : state) {
        session.window().menus().Zaznam->trigger();
        QCoreApplication::processEvents(); // the first paint
        state.PauseTiming();
        tarabus::TwndZaznam::closeOpenViewers(session.window());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_OpenLogViewer)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
