/*
 * Chooses at run time which code computes a transition. Transition and Transitions first check the
 * requested kernel against the processor, then dispatch to it; without that check, a build for
 * another architecture would quietly run the portable code for Avx2.
 */
#include "core/step_kernel.h"

#include "core/step_transition.h"

#include <stdexcept>
#include <string>

namespace quorvel {

const char* StepKernelName(TStepKernel kernel) {
    switch (kernel) {
    case TStepKernel::Portable:
        return "portable";
    case TStepKernel::Avx2:
        return "avx2";
    }
    // Reached only by a value outside the enumerators, so RequireSupported still has a name for
    // its message.
    return "unknown";
}

bool StepKernelSupported(TStepKernel kernel) {
    switch (kernel) {
    case TStepKernel::Portable:
        return true;
    case TStepKernel::Avx2:
#if defined(__x86_64__)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

TStepKernel FastestStepKernel() {
    static const TStepKernel fastest =
        StepKernelSupported(TStepKernel::Avx2) ? TStepKernel::Avx2 : TStepKernel::Portable;
    return fastest;
}

namespace {

void RequireSupported(TStepKernel kernel) {
    if (!StepKernelSupported(kernel))
        throw std::invalid_argument(std::string("step kernel not supported here: ") +
                                    StepKernelName(kernel));
}

} // namespace

TTransitionCounts Transition(TStepKernel kernel, TBoard& board, const TRuleSet& rules,
                             std::int32_t birthCap, TTouchedRows& touched) {
    // Must precede the dispatch: AVX2 instructions on a processor lacking them would crash instead
    // of throwing.
    RequireSupported(kernel);
#if defined(__x86_64__)
    if (kernel == TStepKernel::Avx2) return TransitionAvx2(board, rules, birthCap, touched);
#endif
    return TransitionPortable(board, rules, birthCap, touched);
}

void Transitions(TStepKernel kernel, TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                 std::span<TTransitionCounts> counts) {
    RequireSupported(kernel);
#if defined(__x86_64__)
    if (kernel == TStepKernel::Avx2) return TransitionsAvx2(board, rules, birthCap, counts);
#endif
    TTouchedRows touched;
    // Each run starts from the board the previous one left; the rows in `touched` are not read
    // here.
    for (TTransitionCounts& c : counts) c = TransitionPortable(board, rules, birthCap, touched);
}

} // namespace quorvel
