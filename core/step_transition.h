/*
 * Declares the kernels behind Transition and Transitions, which check the processor first; the
 * AVX2 ones do not check it themselves.
 */
#pragma once
// The transition kernels and what they share.

#include "core/step_kernel.h"

namespace quorvel {

// Also does the work of TransitionAvx2 when the birth cap lies outside -127..127.
TTransitionCounts TransitionPortable(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                     TTouchedRows& touched);
#if defined(__x86_64__)
TTransitionCounts TransitionAvx2(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                 TTouchedRows& touched);
void TransitionsAvx2(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                     std::span<TTransitionCounts> counts);
#endif

} // namespace quorvel
