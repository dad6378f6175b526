// Saving and loading a full board in a folder of their own. A save includes its fsync, so it
// measures the disk as much as the code.

#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"
#include "tests/support/boards.h"
#include "tests/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace quorvel::bench {
namespace {

void BM_SavePattern(benchmark::State& state) {
    const TScratchFolder folder;
    const TBoard board = testing::RandomSoup(0.5);
    for (auto _ : state) WritePattern(folder / "soup.quorvel", TPatternSettings{}, board);
}
BENCHMARK(BM_SavePattern);

void BM_LoadPattern(benchmark::State& state) {
    const TScratchFolder folder;
    const std::filesystem::path file = folder / "soup.quorvel";
    WritePattern(file, TPatternSettings{}, testing::RandomSoup(0.5));
    TBoard board;
    TMemoryPatternTarget target;
    const TAgePalette palette = StartAgePalette();
    TDiscardingSink sink;
    for (auto _ : state) {
        ReadPattern(file, target, board, palette, sink);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_LoadPattern);

} // namespace
} // namespace quorvel::bench
