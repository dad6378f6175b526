#pragma once
// One generation. Every birth and death is decided from the board as it was before the step;
// the cells of the inner range then age and are painted in X-major order. The outer ring is
// read as neighbours and never changed, painted or counted.

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"
#include "core/rules.h"
#include "core/step_kernel.h"

#include <cstdint>

namespace quorvel {

struct TStepReport {
    std::int32_t LiveCount = 0;       // inner cells with a value of 1 or more after the step
    std::int32_t BornCount = 0;       // inner cells that carry a born mark in this step
    std::int32_t ShownGeneration = 0; // Generation when the step started
    bool Extinct = false;             // LiveCount is 0; Generation was reset to 1

    bool operator==(const TStepReport&) const = default;
};

// Paint requests reach `sink` in the order: died (background), living (age or cell colour),
// born mark (born colour, while ShowBorn is on); cell after cell in X-major order.
TStepReport Step(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 const TPaintSettings& paint, const TAgePalette& palette, std::int32_t& generation,
                 TCellPaintSink& sink);

// The same step with the sink's type known, so that a final sink's PaintCell can be inlined
// and a TDiscardingSink costs nothing; `kernel` chooses how the transition is computed.
template <class Sink>
TStepReport StepWith(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                     const TPaintSettings& paint, const TAgePalette& palette,
                     std::int32_t& generation, Sink& sink,
                     TStepKernel kernel = FastestStepKernel());

// `steps` steps with nothing painted: the board, its marks and the counter end as that many calls
// of StepWith with a TDiscardingSink would leave them. Returns the report of the last step (an
// empty report when `steps` is 0 or less, with nothing changed).
TStepReport StepUnpainted(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                          std::int32_t& generation, std::int64_t steps,
                          TStepKernel kernel = FastestStepKernel());

// The age a living cell reaches in one step: 1..12 grow by one, 13 and every larger value
// (only a pattern file holds those) come back to 1. Never overflows.
constexpr std::int32_t NextAge(std::int32_t age) {
    return age >= MaxAge ? 1 : age + 1;
}

// The generation counter counts on; it wraps instead of overflowing after 2^31 - 1 steps.
constexpr std::int32_t NextGeneration(std::int32_t g) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(g) + 1u);
}

} // namespace quorvel

#include "core/step_impl.h"
