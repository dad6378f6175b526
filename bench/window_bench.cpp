// The real main window on Qt's offscreen platform: a full repaint at cell size 10 through the
// window's image surface, and a run at the fastest speed with every step painted.

#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/fonts.h"
#include "platform/paint_box.h"
#include "platform/timer.h"
#include "platform/track_bar.h"
#include "tests/support/boards.h"
#include "ui/form1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace quorvel::bench {
namespace {

std::unique_ptr<TForm1> OpenWindow(TErrorBox& errors) {
    auto form = std::make_unique<TForm1>(TFormEnvironment{1024, &errors, [](const QString&) {}});
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void BM_RepaintBoardCellSize10(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenWindow(errors);
    form->Board = testing::RandomSoup(0.5);
    for (auto _ : state) {
        form->Button4Click();
        benchmark::DoNotOptimize(form->PaintBox1->Image().constBits());
    }
    state.counters["cell_size"] = form->CellSize;
}
BENCHMARK(BM_RepaintBoardCellSize10)->Unit(benchmark::kMicrosecond);

// Birth on two, no survival: about a fifth of the cells live and two fifths change at every
// step, for ever. The speed slider at 1, every step painted.
std::unique_ptr<TForm1> OpenBusyWindow(TErrorBox& errors) {
    auto form = OpenWindow(errors);
    form->Board = testing::RandomSoup(0.5);
    form->TrackBar2->SetPosition(testing::BusyRules.BirthNeighbours);
    form->TrackBar3->SetPosition(testing::BusyRules.DeadAbove);
    form->TrackBar4->SetPosition(testing::BusyRules.DeadBelow);
    form->TrackBar1->SetPosition(1);
    form->Button4Click();
    QCoreApplication::processEvents();
    return form;
}

void BM_WindowRunAtFastestSpeed(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenBusyWindow(errors);
    double stepsPerSecond = 0;
    for (auto _ : state) {
        const std::int32_t before = form->Generation;
        QElapsedTimer clock;
        QEventLoop loop;
        QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        form->Button2Click();
        clock.start();
        loop.exec();
        form->Button2Click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        stepsPerSecond = (form->Generation - before) / seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["steps_per_second"] = stepsPerSecond;
    state.counters["interval_ms"] = form->Timer1->Interval();
}
BENCHMARK(BM_WindowRunAtFastestSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The work of one timer tick on the busy board: the step with its paint requests into the image,
// then the events that bring the touched area to the screen. Each iteration is one tick of one
// run; the median and the 99th percentile of all ticks are reported in milliseconds.
void BM_WindowTickWork(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenBusyWindow(errors);
    std::vector<double> ticks;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        form->Timer1Timer();
        QCoreApplication::sendPostedEvents();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        ticks.push_back(seconds * 1e3);
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["median_ms"] = ticks[ticks.size() / 2];
    state.counters["p99_ms"] = ticks[ticks.size() * 99 / 100];
    state.counters["cell_size"] = form->CellSize;
}
BENCHMARK(BM_WindowTickWork)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    quorvel::TApplication app(argc, argv);
    quorvel::RegisterFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
