#include "core/clear_board.h"
#include "tests/support/boards.h"

#include <benchmark/benchmark.h>

namespace quorvel::bench {
namespace {

// Clearing an empty board costs the same as a full one: every cell is written and painted.
void BM_ClearBoard(benchmark::State& state) {
    TBoard board = testing::RandomSoup(0.5);
    TDiscardingSink sink;
    for (auto _ : state) {
        ClearBoard(board, clSilver, sink);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_ClearBoard);

} // namespace
} // namespace quorvel::bench
