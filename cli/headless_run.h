#pragma once
// Runs a pattern file without a window: the board as the program would have it after opening
// the file right after start-up, stepped on generation after generation with a sink that
// discards the paints.

#include "core/step.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

struct TRunFigures {
    std::int64_t Generations = 0;
    TStepReport Last; // the report of the last step
    std::int64_t NsPerStep = 0;
};

// Writes the evolved board with the loaded settings to `output` when it is given.
TRunFigures RunPatternFile(const std::filesystem::path& input, std::int64_t generations,
                           const std::optional<std::filesystem::path>& output);

// generations=N live=L born=B generation=G ns_per_step=T
std::string FiguresLine(const TRunFigures& figures);

} // namespace quorvel
