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

#include <memory>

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
// step, for ever.
void BM_WindowRunAtFastestSpeed(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenWindow(errors);
    form->Board = testing::RandomSoup(0.5);
    form->TrackBar2->SetPosition(2);
    form->TrackBar3->SetPosition(1);
    form->TrackBar4->SetPosition(8);
    form->TrackBar1->SetPosition(1);
    form->Button4Click();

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
