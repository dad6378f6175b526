#include "core/step.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorvel {

TStepReport Step(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 const TPaintSettings& paint, const TAgePalette& palette, std::int32_t& generation,
                 TCellPaintSink& sink) {
    return StepWith(board, rules, birthCap, paint, palette, generation, sink);
}

TStepReport StepUnpainted(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                          std::int32_t& generation, std::int64_t steps, TStepKernel kernel) {
    // In blocks, so that a kernel that keeps the board in a form of its own converts it once
    // a block rather than once a step.
    std::array<TTransitionCounts, 1024> counts;
    TStepReport report;
    for (std::int64_t done = 0; done < steps;) {
        const auto block = std::span(counts).first(
            static_cast<std::size_t>(std::min<std::int64_t>(steps - done, counts.size())));
        Transitions(kernel, board, rules, birthCap, block);
        for (const TTransitionCounts& c : block) report = ReportStep(c, generation);
        done += static_cast<std::int64_t>(block.size());
    }
    return report;
}

} // namespace quorvel
