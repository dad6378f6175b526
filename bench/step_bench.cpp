// Step against the plain ReferenceStep, in the state a real run reaches: one board is stepped on,
// generation after generation, so no two timed steps see the same input. Only the glider starts
// again (untimed) now and then, before it reaches the edge and settles.

#include "core/step.h"
#include "tests/support/boards.h"
#include "tests/support/reference_step.h"

#include <benchmark/benchmark.h>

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

template <class Stepper>
void SteadySteps(benchmark::State& state, TScenario (*makeScenario)(), Stepper step) {
    const TScenario scenario = makeScenario();
    TBoard board = scenario.Board;
    TDiscardingSink sink;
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
        report = step(board, scenario.Rules, generation, sink);
        ++sinceStart;
        benchmark::DoNotOptimize(report);
        benchmark::ClobberMemory();
    }
    state.counters["live"] = report.LiveCount;
}

void BM_Step(benchmark::State& state, TScenario (*makeScenario)()) {
    SteadySteps(
        state, makeScenario,
        [](TBoard& board, const TRuleSet& rules, std::int32_t& generation, TDiscardingSink& sink) {
            return StepWith(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                            generation, sink);
        });
    state.SetLabel(StepKernelName(FastestStepKernel()));
}

// One kernel forced, to compare the paths a processor can take.
void BM_StepKernel(benchmark::State& state, TScenario (*makeScenario)(), TStepKernel kernel) {
    if (!StepKernelSupported(kernel)) {
        state.SkipWithError("kernel not supported on this processor");
        return;
    }
    SteadySteps(state, makeScenario,
                [kernel](TBoard& board, const TRuleSet& rules, std::int32_t& generation,
                         TDiscardingSink& sink) {
                    return StepWith(board, rules, BirthCapShowBornOff, TPaintSettings{},
                                    StartAgePalette(), generation, sink, kernel);
                });
}

void BM_ReferenceStep(benchmark::State& state, TScenario (*makeScenario)()) {
    SteadySteps(
        state, makeScenario,
        [](TBoard& board, const TRuleSet& rules, std::int32_t& generation, TDiscardingSink& sink) {
            return ReferenceStep(board, rules, BirthCapShowBornOff, TPaintSettings{},
                                 StartAgePalette(), generation, sink);
        });
}

BENCHMARK_CAPTURE(BM_Step, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_Step, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_Step, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_Step, Empty, EmptyBoard);
BENCHMARK_CAPTURE(BM_StepKernel, BusyPortable, BusySoup, TStepKernel::Portable);
BENCHMARK_CAPTURE(BM_StepKernel, BusyAvx2, BusySoup, TStepKernel::Avx2);
BENCHMARK_CAPTURE(BM_ReferenceStep, Busy, BusySoup);
BENCHMARK_CAPTURE(BM_ReferenceStep, StartRuleSoup50, StartRuleSoup);
BENCHMARK_CAPTURE(BM_ReferenceStep, Glider, GliderBoard);
BENCHMARK_CAPTURE(BM_ReferenceStep, Empty, EmptyBoard);

} // namespace
} // namespace quorvel::bench
