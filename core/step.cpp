#include "core/step.h"

namespace quorvel {

TStepReport Step(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 const TPaintSettings& paint, const TAgePalette& palette, std::int32_t& generation,
                 TCellPaintSink& sink) {
    return StepWith(board, rules, birthCap, paint, palette, generation, sink);
}

} // namespace quorvel
