// The real main window on Qt's offscreen platform (or any other that QT_QPA_PLATFORM names, such
// as xcb under Xvfb): a full repaint at cell size 10 through the window's image surface, and a
// run at the fastest speed with every step painted, timed up to the flush of its picture.

#include "bench/busy_window.h"
#include "bench/window_program.h"
#include "platform/paint_box.h"
#include "platform/timer.h"
#include "platform/track_bar.h"
#include "tests/support/boards.h"
#include "ui/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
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

// Times a run tick by tick on the main thread. A tick starts when the timer wakes the event loop
// up and ends with the last event the loop handles before it next waits: the step with its paint
// requests into the image, and the posted update request that copies the touched area into the
// window's backing store, repaints the statistics boxes and flushes the window to the display.
// (With the glib dispatcher the loop's aboutToBlock comes before posted events run, so it cannot
// mark the end of a tick.) The flushes, the update requests of the window that repaint widgets
// into the backing store and put it on the screen, are timed on their own as well.
class TTickClock final : public TEventWatcher {
public:
    using TClock = std::chrono::steady_clock;

    TTickClock(const TForm1& form) : form_(form) {}

    void EventStarted(QObject* receiver, QEvent* event, int depth) override {
        const TClock::time_point now = TClock::now();
        const bool wakeUp = depth == 0 &&
                            (event->type() == QEvent::Timer || event->type() == QEvent::SockAct) &&
                            receiver->parent() == form_.Timer1;
        if (wakeUp) {
            EndTick();
            tickStart_ = now;
            generationAtTick_ = form_.Generation;
        }
        if (receiver == &form_ && event->type() == QEvent::UpdateRequest) {
            flushStart_ = now;
            painted_ = false;
        }
        if (event->type() == QEvent::Paint) painted_ = true;
    }
    void EventEnded(QObject* receiver, QEvent::Type type, int depth) override {
        const TClock::time_point now = TClock::now();
        if (depth == 0) lastEventEnd_ = now;
        // An update request that was held back for a later frame repaints nothing.
        if (receiver == &form_ && type == QEvent::UpdateRequest && painted_)
            Flushes.push_back(Milliseconds(now - flushStart_));
    }

    // The tick under way ends with the last event handled so far.
    void EndTick() {
        if (tickStart_ && form_.Generation != generationAtTick_)
            Ticks.push_back(Milliseconds(lastEventEnd_ - *tickStart_));
        tickStart_.reset();
    }

    std::vector<double> Ticks, Flushes; // milliseconds

private:
    static double Milliseconds(TClock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    const TForm1& form_;
    std::optional<TClock::time_point> tickStart_;
    TClock::time_point lastEventEnd_, flushStart_;
    bool painted_ = false; // a widget was repainted during the update request under way
    std::int32_t generationAtTick_ = 0;
};

// The CPU time of the calling thread.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() * percent / 100];
}

// Three seconds of a run: steps a second, one tick's time (median and 99th percentile), the
// flushes, and the main thread's CPU time per step and as a share of the wall time.
void BM_WindowRunAtFastestSpeed(benchmark::State& state) {
    TCriticalMessageBox errors;
    auto form = OpenBusyWindow(errors);
    TTickClock tickClock(*form);
    auto& app = static_cast<TWatchedApplication&>(*QCoreApplication::instance());
    app.SetWatcher(&tickClock);

    double stepsPerSecond = 0, cpuPerStep = 0, busyShare = 0, flushesPerSecond = 0;
    for (auto _ : state) {
        const std::int32_t before = form->Generation;
        QElapsedTimer clock;
        QEventLoop loop;
        QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        form->Button2Click();
        clock.start();
        const double cpuBefore = ThreadCpuSeconds();
        const std::size_t flushesBefore = tickClock.Flushes.size();
        loop.exec();
        tickClock.EndTick();
        const double cpu = ThreadCpuSeconds() - cpuBefore;
        const double seconds = clock.nsecsElapsed() / 1e9;
        form->Button2Click();
        const double steps = form->Generation - before;
        stepsPerSecond = steps / seconds;
        cpuPerStep = cpu / steps;
        busyShare = cpu / seconds;
        flushesPerSecond = double(tickClock.Flushes.size() - flushesBefore) / seconds;
        state.SetIterationTime(seconds);
    }
    app.SetWatcher(nullptr);
    state.counters["steps_per_second"] = stepsPerSecond;
    state.counters["interval_ms"] = form->Timer1->Interval();
    state.counters["cell_size"] = form->CellSize;
    state.counters["ticks"] = static_cast<double>(tickClock.Ticks.size());
    state.counters["tick_median_ms"] = Percentile(tickClock.Ticks, 50);
    state.counters["tick_p99_ms"] = Percentile(tickClock.Ticks, 99);
    state.counters["flushes_per_second"] = flushesPerSecond;
    state.counters["flush_median_ms"] = Percentile(tickClock.Flushes, 50);
    state.counters["cpu_per_step_ms"] = cpuPerStep * 1e3;
    state.counters["main_thread_busy_pct"] = busyShare * 100;
}
BENCHMARK(BM_WindowRunAtFastestSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv) {
    return quorvel::bench::RunWindowProgram(argc, argv, [](int argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
