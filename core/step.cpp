#include "core/step.h"

namespace quorvel {

TStepReport Step(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 const TPaintSettings& paint, const TAgePalette& palette, std::int32_t& generation,
                 TCellPaintSink& sink) {
    // A discarding sink is known here only at run time; it still skips the painting pass.
    if (auto* discarding = dynamic_cast<TDiscardingSink*>(&sink))
        return StepWith(board, rules, birthCap, paint, palette, generation, *discarding);
    return StepWith(board, rules, birthCap, paint, palette, generation, sink);
}

} // namespace quorvel
