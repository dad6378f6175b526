// quorvel-run INPUT.quorvel GENERATIONS [OUTPUT.quorvel]
// Loads a pattern onto an empty board as the program's reader does, runs that many steps
// without painting, optionally saves the result with the loaded settings and prints one line:
// generations=N live=L born=B generation=G ns_per_step=T

#include "core/step.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

constexpr int ExitFailure = 2;

// A whole decimal number of at least 1, nothing before or after it.
std::optional<std::int64_t> ParseGenerations(const char* text) {
    std::int64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || value < 1) return std::nullopt;
    return value;
}

int Run(const char* input, std::int64_t generations, const char* output) {
    // The state after the program's start-up: empty board, start settings, the start-up step
    // taken (Generation 1).
    TBoard board;
    TMemoryPatternTarget settings;
    const TAgePalette palette = StartAgePalette();
    std::int32_t generation = 1;
    TDiscardingSink sink;
    ReadPattern(input, settings, board, palette, sink);

    const TRuleSet rules = settings.Settings.Rules;
    const std::int32_t birthCap = BirthCapFor(settings.Settings.ShowBorn);
    TPaintSettings paint; // the start colours; nothing is painted anyway
    paint.ColourMode = settings.Settings.ColourMode;
    paint.ShowBorn = settings.Settings.ShowBorn;
    TStepReport report;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t g = 0; g < generations; ++g)
        report = StepWith(board, rules, birthCap, paint, palette, generation, sink);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    if (output) WritePattern(output, settings.Settings, board);
    const auto nsPerStep =
        std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / generations;
    // The line is all a caller gets, so a line that could not be written is a failure.
    if (std::printf("generations=%lld live=%d born=%d generation=%d ns_per_step=%lld\n",
                    static_cast<long long>(generations), report.LiveCount, report.BornCount,
                    report.ShownGeneration, static_cast<long long>(nsPerStep)) < 0 ||
        std::fflush(stdout) != 0)
        throw std::runtime_error(std::string("Cannot write the figures to standard output. ") +
                                 std::strerror(errno));
    return 0;
}

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    const auto generations =
        argc == 3 || argc == 4 ? quorvel::ParseGenerations(argv[2]) : std::nullopt;
    if (!generations) {
        std::fprintf(stderr, "usage: quorvel-run INPUT.quorvel GENERATIONS [OUTPUT.quorvel] "
                             "(GENERATIONS a whole number of at least 1)\n");
        return quorvel::ExitFailure;
    }
    try {
        return quorvel::Run(argv[1], *generations, argc == 4 ? argv[3] : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-run: %s\n", e.what());
        return quorvel::ExitFailure;
    }
}
