/*
 * Steps a loaded board without painting, times it, and formats the outcome as one line of
 * key=value figures.
 */
#include "cli/headless_run.h"

#include <chrono>

namespace quorvel {

// The board is advanced in place, so the caller saves the stepped state from the same pattern.
// `generations` must be at least 1, since it divides the elapsed time; the argument parser refuses
// anything less.
TRunFigures RunPattern(TLoadedPattern& pattern, std::int64_t generations) {
    // The state after the program's start-up: the start-up step taken (Generation 1).
    const TPatternSettings& settings = pattern.Settings;
    std::int32_t generation = 1;

    TRunFigures figures;
    figures.Generations = generations;
    const auto start = std::chrono::steady_clock::now();
    figures.Last = StepUnpainted(pattern.Board, settings.Rules, BirthCapFor(settings.ShowBorn),
                                 generation, generations);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Whole-number division drops the fraction: 1000 ns over 7 steps gives 142.
    figures.NsPerStep =
        std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / generations;
    return figures;
}

std::string FiguresLine(const TRunFigures& figures) {
    return "generations=" + std::to_string(figures.Generations) +
           " live=" + std::to_string(figures.Last.LiveCount) +
           " born=" + std::to_string(figures.Last.BornCount) +
           " generation=" + std::to_string(figures.Last.ShownGeneration) +
           " ns_per_step=" + std::to_string(figures.NsPerStep);
}

} // namespace quorvel
