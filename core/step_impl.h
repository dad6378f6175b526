#pragma once
// Body of StepWith: the transition over the arrays first, then the paint requests from its
// marks and new values, for the rows the transition names. A discarding sink skips the second
// pass altogether.

#include "core/step_painting.h"

#include <type_traits>

namespace quorvel {

// The report of a step whose transition counted `counts`; the counter moves on, and starts again
// at 1 when nothing lives.
inline TStepReport ReportStep(const TTransitionCounts& counts, std::int32_t& generation) {
    TStepReport report{counts.LiveCount, counts.BornCount, generation, false};
    generation = NextGeneration(generation);
    if (report.LiveCount == 0) {
        report.Extinct = true;
        generation = 1;
    }
    return report;
}

template <class Sink>
TStepReport StepWith(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                     const TPaintSettings& paint, const TAgePalette& palette,
                     std::int32_t& generation, Sink& sink, TStepKernel kernel) {
    TTouchedRows touched;
    const TTransitionCounts counts = Transition(kernel, board, rules, birthCap, touched);
    if constexpr (!std::is_same_v<Sink, TDiscardingSink>)
        PaintStep(board, touched, paint, palette, sink);
    return ReportStep(counts, generation);
}

} // namespace quorvel
