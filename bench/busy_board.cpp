// quorvel-busy-board OUTPUT.quorvel
// Writes the busy board of the benchmarks as a pattern file: a 50% soup of the inner range under
// the rule that never settles, so that other tools can run the same cells.

#include "patterns/pattern_writer.h"
#include "tests/support/boards.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-busy-board OUTPUT.quorvel\n");
        return 2;
    }
    try {
        quorvel::TPatternSettings settings;
        settings.Rules = quorvel::testing::BusyRules;
        quorvel::WritePattern(argv[1], settings, quorvel::testing::RandomSoup(0.5));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvel-busy-board: %s\n", error.what());
        return 1;
    }
    return 0;
}
