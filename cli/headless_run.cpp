#include "cli/headless_run.h"

#include <chrono>

namespace quorvel {

TRunFigures RunPattern(TLoadedPattern& pattern, std::int64_t generations) {
    // The state after the program's start-up: the start-up step taken (Generation 1).
    const TPatternSettings& settings = pattern.Settings;
    const TAgePalette palette = StartAgePalette();
    const std::int32_t birthCap = BirthCapFor(settings.ShowBorn);
    TPaintSettings paint; // the start colours; nothing is painted anyway
    paint.ColourMode = settings.ColourMode;
    paint.ShowBorn = settings.ShowBorn;
    std::int32_t generation = 1;
    TDiscardingSink sink;

    TRunFigures figures;
    figures.Generations = generations;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t g = 0; g < generations; ++g)
        figures.Last =
            StepWith(pattern.Board, settings.Rules, birthCap, paint, palette, generation, sink);
    const auto elapsed = std::chrono::steady_clock::now() - start;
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
