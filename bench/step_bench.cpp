// Step against the plain ReferenceStep, in the state a real run reaches: one board is stepped on,
// generation after generation, so no two timed steps see the same input. Only the glider starts
// again (untimed) now and then, before it reaches the edge and settles.
//
// Each board is timed three ways: the transition alone (a discarding sink, which leaves the
// request pass out), the transition with its paint requests into a sink that only sums them, and
// with every request painted into a pixel surface the size of the window's paint box at cell
// size 10, at once as it comes and, as the window paints, held and painted row by row after the
// step. The plain path beside them walks every cell and fills each through the
// surface's general rectangle fill: the painting as it was before its fast path, and the
// baseline its speed-up is measured against.

#include "core/step.h"
#include "tests/support/boards.h"
#include "tests/support/reference_step.h"
#include "view/board_painting.h"
#include "view/pixel_surface.h"
#include "view/row_order_cells.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel::bench {
namespace {

struct TScenario {
    TBoard Board;
    TRuleSet Rules = StartRules;
    int RunLength = 0; // steps before the board starts again; 0: never
};

TScenario EmptyBoard() {
    return {};
}
TScenario GliderBoard() {
    return {testing::Glider(), StartRules, 160};
}
// Game of Life from a 50% soup: it burns down to ash, still lifes and blinkers.
TScenario StartRuleSoup() {
    return {testing::RandomSoup(0.5)};
}
// Stepped a while first, so the timed state is the busy rule's own chaos.
TScenario BusySoup() {
    TScenario s{testing::RandomSoup(0.5), testing::BusyRules};
    TDiscardingSink sink;
    std::int32_t generation = 1;
    for (int g = 0; g < 100; ++g)
        ReferenceStep(s.Board, s.Rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                      generation, sink);
    return s;
}

// Steps the scenario's board on with `step(board, rules, generation)`.
template <class Stepper>
void SteadySteps(benchmark::State& state, TScenario (*makeScenario)(), Stepper step) {
    const TScenario scenario = makeScenario();
    TBoard board = scenario.Board;
    std::int32_t generation = 1;
    int sinceStart = 0;
    TStepReport report;
    for (auto _ : state) {
        if (sinceStart == scenario.RunLength && sinceStart > 0) {
            state.PauseTiming();
            board = scenario.Board;
            sinceStart = 0;
            state.ResumeTiming();
        }
        report = step(board, scenario.Rules, generation);
        ++sinceStart;
        benchmark::DoNotOptimize(report);
        benchmark::ClobberMemory();
    }
    state.counters["live"] = report.LiveCount;
}

template <class Sink>
TStepReport FastStep(TBoard& board, const TRuleSet& rules, std::int32_t& generation, Sink& sink) {
    return StepWith(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                    generation, sink);
}

void BM_Step(benchmark::State& state, TScenario (*makeScenario)()) {
    TDiscardingSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        return FastStep(board, rules, g, sink);
    });
    state.SetLabel(StepKernelName(FastestStepKernel()));
}

// Takes every request and does no more than sum them, so none can be left out.
class TSummingSink final : public TCellPaintSink {
public:
    void PaintCell(int x, int y, TColor colour) override { Sum += std::uint32_t(x + y) ^ colour; }
    std::uint32_t Sum = 0;
};

void BM_StepWithRequests(benchmark::State& state, TScenario (*makeScenario)()) {
    TSummingSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        return FastStep(board, rules, g, sink);
    });
    benchmark::DoNotOptimize(sink.Sum);
}

// The window's paint box at cell size 10, and DrawCell serving each request as the window's
// sink does; the touched area is taken after each step, as the window does before its flush.
class TPixelSink final : public TCellPaintSink {
public:
    static constexpr int Width = 855, Height = 700;
    static constexpr TCellGeometry Geometry{10, 1};

    void PaintCell(int x, int y, TColor colour) override {
        DrawCell(Surface, Geometry, x, y, colour);
    }

    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Width * Height);
    TPixelSurface Surface{Pixels.data(), Width, Height, Width};
};

// The same requests drawn the plain way.
class TPlainPixelSink final : public TCellPaintSink {
public:
    void PaintCell(int x, int y, TColor colour) override {
        PlainDrawCell(Pixels.Surface, TPixelSink::Geometry, x, y, colour);
    }
    TPixelSink Pixels;
};

void BM_StepPainted(benchmark::State& state, TScenario (*makeScenario)()) {
    TPixelSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        const TStepReport report = FastStep(board, rules, g, sink);
        benchmark::DoNotOptimize(sink.Surface.TakeDirty());
        return report;
    });
}

// The window's way: every request held, and the held cells painted row by row after the step.
class THoldingSink final : public TCellPaintSink {
public:
    void PaintCell(int x, int y, TColor colour) override { Held->Hold(x, y, colour); }
    std::unique_ptr<TRowOrderCells> Held = std::make_unique<TRowOrderCells>();
    TPixelSink Pixels;
};

void BM_StepPaintedInRowOrder(benchmark::State& state, TScenario (*makeScenario)()) {
    THoldingSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        const TStepReport report = FastStep(board, rules, g, sink);
        sink.Held->PaintInto(sink.Pixels.Surface, TPixelSink::Geometry);
        benchmark::DoNotOptimize(sink.Pixels.Surface.TakeDirty());
        return report;
    });
}

void BM_StepPaintedPlainPath(benchmark::State& state, TScenario (*makeScenario)()) {
    TPlainPixelSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        TTouchedRows touched;
        const TTransitionCounts counts =
            Transition(FastestStepKernel(), board, rules, BirthCapShowBornOff, touched);
        PaintStepEveryCell(board, TPaintSettings{}, StartAgePalette(), sink);
        benchmark::DoNotOptimize(sink.Pixels.Surface.TakeDirty());
        return ReportStep(counts, g);
    });
}

// One kernel forced, to compare the paths a processor can take.
void BM_StepKernel(benchmark::State& state, TScenario (*makeScenario)(), TStepKernel kernel) {
    if (!StepKernelSupported(kernel)) {
        state.SkipWithError("kernel not supported on this processor");
        return;
    }
    TDiscardingSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        return StepWith(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(), g,
                        sink, kernel);
    });
}

// Many steps at once with nothing painted, as the run tool takes them: each iteration is a
// thousand steps, and "step" is the time of one.
void BM_StepUnpainted(benchmark::State& state, TScenario (*makeScenario)()) {
    constexpr int Steps = 1000;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        return StepUnpainted(board, rules, BirthCapShowBornOff, g, Steps);
    });
    state.counters["step"] =
        benchmark::Counter(double(state.iterations()) * Steps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReferenceStep(benchmark::State& state, TScenario (*makeScenario)()) {
    TDiscardingSink sink;
    SteadySteps(state, makeScenario, [&](TBoard& board, const TRuleSet& rules, std::int32_t& g) {
        return ReferenceStep(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                             g, sink);
    });
}

BENCHMARK_CAPTURE(BM_Step, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_Step, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_Step, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_Step, Empty, EmptyBoard);
BENCHMARK_CAPTURE(BM_StepWithRequests, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_StepWithRequests, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_StepWithRequests, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_StepPainted, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_StepPaintedInRowOrder, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_StepPaintedPlainPath, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_StepPainted, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_StepPaintedInRowOrder, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_StepPaintedPlainPath, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_StepPainted, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_StepPaintedInRowOrder, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_StepPaintedPlainPath, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_StepKernel, BusyPortable, BusySoup, TStepKernel::Portable);
BENCHMARK_CAPTURE(BM_StepKernel, BusyAvx2, BusySoup, TStepKernel::Avx2);
BENCHMARK_CAPTURE(BM_StepUnpainted, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_StepUnpainted, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_ReferenceStep, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_ReferenceStep, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_ReferenceStep, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_ReferenceStep, Empty, EmptyBoard);

} // namespace
} // namespace quorvel::bench
