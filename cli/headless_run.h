#pragma once
// Runs a loaded pattern without a window: the board as the program would have it after opening
// the file right after start-up, stepped on generation after generation with nothing painted.

#include "cli/pattern_loading.h"
#include "core/step.h"

#include <cstdint>
#include <string>

namespace quorvel {

struct TRunFigures {
    std::int64_t Generations = 0;
    TStepReport Last; // the report of the last step
    std::int64_t NsPerStep = 0;
};

// Steps `pattern.Board` on `generations` times with the loaded settings.
TRunFigures RunPattern(TLoadedPattern& pattern, std::int64_t generations);

// generations=N live=L born=B generation=G ns_per_step=T
std::string FiguresLine(const TRunFigures& figures);

} // namespace quorvel
