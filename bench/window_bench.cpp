// The real main window on Qt's offscreen platform (or any other that QT_QPA_PLATFORM names, such
// as xcb under Xvfb): a full repaint at cell size 10 through the window's image surface, and a
// run at the fastest speed with every step painted.

#include "bench/busy_window.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/paint_box.h"
#include "platform/timer.h"
#include "platform/timer_slack.h"
#include "platform/track_bar.h"
#include "tests/support/boards.h"
#include "ui/form1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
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
    auto form = std::make_unique<TForm1>(TFormEnvironment{1024, &errors, [](const QUrl&) {}});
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

// The busy board with the speed slider at 1, every step painted.
std::unique_ptr<TForm1> OpenBusyWindow(TErrorBox& errors) {
    auto form = OpenWindow(errors);
    form->TrackBar1->SetPosition(1);
    ShowBusyBoard(*form);
    return form;
}

// Times the work of each step the timer runs: from the timer's event to the event loop's going
// back to sleep, which includes the step with its paint requests into the image and the flush
// of the touched area to the screen.
class TTickClock final : public QObject {
public:
    explicit TTickClock(const std::int32_t& generation) : generation_(generation) {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    if (clock_.isValid() && generation_ != generationAtTick_)
                        Ticks.push_back(clock_.nsecsElapsed() / 1e6);
                    clock_.invalidate();
                });
    }

    std::vector<double> Ticks; // milliseconds

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !clock_.isValid()) {
            clock_.start();
            generationAtTick_ = generation_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const std::int32_t& generation_;
    std::int32_t generationAtTick_ = 0;
    QElapsedTimer clock_;
};

// Also the work of one tick, as the median and the 99th percentile in milliseconds.
void BM_WindowRunAtFastestSpeed(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenBusyWindow(errors);
    TTickClock tickClock(form->Generation);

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
    std::vector<double>& ticks = tickClock.Ticks;
    std::sort(ticks.begin(), ticks.end());
    state.counters["steps_per_second"] = stepsPerSecond;
    state.counters["interval_ms"] = form->Timer1->Interval();
    state.counters["cell_size"] = form->CellSize;
    state.counters["ticks"] = static_cast<double>(ticks.size());
    if (!ticks.empty()) {
        state.counters["tick_median_ms"] = ticks[ticks.size() / 2];
        state.counters["tick_p99_ms"] = ticks[ticks.size() * 99 / 100];
    }
}
BENCHMARK(BM_WindowRunAtFastestSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    quorvel::TApplication app(argc, argv);
    quorvel::RegisterFontSubstitutes();
    quorvel::SetOnTimeWakeUps(); // as the program body does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
