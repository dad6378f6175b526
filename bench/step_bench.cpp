// Step against the plain ReferenceStep on the same boards. Each iteration steps a fresh copy of
// the scenario's board, and only the step is timed, so a glider never reaches the edge and a
// soup never settles however many iterations run.

#include "bench/bench_boards.h"
#include "bench/reference_step.h"
#include "core/step.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace quorvel::bench {
namespace {

struct TScenario {
    TBoard Board;
    TRuleSet Rules = StartRules;
};

TScenario EmptyBoard() {
    return {};
}
TScenario GliderBoard() {
    return {Glider()};
}
TScenario StartRuleSoup() {
    return {RandomSoup(0.5)};
}

// Birth on exactly two, every living cell dies at once (count above 1 or below 8): the board
// never settles. The soup is stepped a while first so the timed state is that rule's own chaos.
TScenario RestlessSoup() {
    TScenario s{RandomSoup(0.5)};
    s.Rules.BirthNeighbours = 2;
    s.Rules.DeadAbove = 1;
    s.Rules.DeadBelow = 8;
    TDiscardingSink sink;
    std::int32_t generation = 1;
    for (int g = 0; g < 100; ++g)
        StepWith(s.Board, s.Rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                 generation, sink);
    return s;
}

struct TLibraryStep {
    static TStepReport Run(TBoard& board, const TRuleSet& rules, std::int32_t& generation,
                           TDiscardingSink& sink) {
        return StepWith(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                        generation, sink);
    }
};

struct TPlainStep {
    static TStepReport Run(TBoard& board, const TRuleSet& rules, std::int32_t& generation,
                           TDiscardingSink& sink) {
        return ReferenceStep(board, rules, BirthCapShowBornOff, TPaintSettings{}, StartAgePalette(),
                             generation, sink);
    }
};

template <class Stepper> void MeasureSteps(benchmark::State& state, TScenario (*makeScenario)()) {
    const TScenario scenario = makeScenario();
    TDiscardingSink sink;
    std::int64_t live = 0;
    for (auto _ : state) {
        TBoard board = scenario.Board;
        std::int32_t generation = 1;
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        const TStepReport report = Stepper::Run(board, scenario.Rules, generation, sink);
        benchmark::DoNotOptimize(board);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        live = report.LiveCount;
    }
    state.counters["live"] = static_cast<double>(live);
}

void BM_Step(benchmark::State& state, TScenario (*makeScenario)()) {
    MeasureSteps<TLibraryStep>(state, makeScenario);
}
void BM_ReferenceStep(benchmark::State& state, TScenario (*makeScenario)()) {
    MeasureSteps<TPlainStep>(state, makeScenario);
}

BENCHMARK_CAPTURE(BM_Step, Empty, EmptyBoard)->UseManualTime();
BENCHMARK_CAPTURE(BM_Step, Glider, GliderBoard)->UseManualTime();
BENCHMARK_CAPTURE(BM_Step, Soup50, StartRuleSoup)->UseManualTime();
BENCHMARK_CAPTURE(BM_Step, RestlessSoup50, RestlessSoup)->UseManualTime();
BENCHMARK_CAPTURE(BM_ReferenceStep, Empty, EmptyBoard)->UseManualTime();
BENCHMARK_CAPTURE(BM_ReferenceStep, Glider, GliderBoard)->UseManualTime();
BENCHMARK_CAPTURE(BM_ReferenceStep, Soup50, StartRuleSoup)->UseManualTime();
BENCHMARK_CAPTURE(BM_ReferenceStep, RestlessSoup50, RestlessSoup)->UseManualTime();

} // namespace
} // namespace quorvel::bench
