#pragma once
// The transition of one step over the board's arrays, without colours or a sink: new Cells,
// BornMarks and DyingMarks for the inner range, cleared marks on the outer ring, and the two
// counts of the report. Several kernels compute it; they differ in speed, never in results.

#include "core/board.h"
#include "core/rules.h"

#include <array>
#include <cstdint>
#include <span>

namespace quorvel {

enum class TStepKernel {
    Portable, // plain C++ on bit-sliced 64-bit words, any processor
    Avx2,     // x86-64 processors with AVX2, chosen at run time
};
inline constexpr std::array AllStepKernels = {TStepKernel::Portable, TStepKernel::Avx2};

const char* StepKernelName(TStepKernel kernel);

// The kernel is built into this program and the processor runs it.
bool StepKernelSupported(TStepKernel kernel);

// The fastest supported kernel; decided once per process.
TStepKernel FastestStepKernel();

struct TTransitionCounts {
    std::int32_t LiveCount = 0; // inner cells with a value of 1 or more after the step
    std::int32_t BornCount = 0; // inner cells that carry a born mark
};

// The rows of each inner column whose cell can have a paint request after the step: every cell
// that was living before it (it died or lives on) or carries a born mark. Row r of a column is
// y = BoardMinY + r, at bit r % 64 of word r / 64; only inner rows are set.
struct TTouchedRows {
    std::array<std::array<std::uint64_t, 2>, InnerColumns> Columns; // [x - InnerMinX]
};

// Runs `kernel`, which must be supported, and fills every column of `touched`.
TTransitionCounts Transition(TStepKernel kernel, TBoard& board, const TRuleSet& rules,
                             std::int32_t birthCap, TTouchedRows& touched);

// Runs `kernel`, which must be supported, counts.size() times in a row and writes the counts of
// each run: the board ends as that many calls of Transition would leave it. No rows are named,
// so the kernel may keep the board in a form of its own between the runs.
void Transitions(TStepKernel kernel, TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 std::span<TTransitionCounts> counts);

} // namespace quorvel
