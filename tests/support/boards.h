#pragma once
// Boards that tests and benchmarks start from, and the rule that keeps a board busy.

#include "core/board.h"
#include "core/rules.h"

#include <random>
#include <utility>

namespace quorvel::testing {

// Every inner cell living with the given probability, as age 1; the same board on every run.
inline TBoard RandomSoup(double density, unsigned seed = 20240601) {
    TBoard board;
    std::mt19937 random(seed);
    std::bernoulli_distribution living(density);
    for (int x = InnerMinX; x <= InnerMaxX; ++x)
        for (int y = InnerMinY; y <= InnerMaxY; ++y) board.Cells(x, y) = living(random) ? 1 : 0;
    return board;
}

// Birth on exactly two neighbours of the eight around a cell, and every living cell dies at once
// (a count above 1 or below 8): a soup under this rule never settles.
inline constexpr TRuleSet BusyRules{
    2, 1, 8, {true, true, true, true, false, true, true, true, true}};

// A glider in the middle of the board, heading down and to the right.
inline TBoard Glider() {
    TBoard board;
    for (const auto& [x, y] : {std::pair{41, 40}, {42, 41}, {40, 42}, {41, 42}, {42, 42}})
        board.Cells(x, y) = 1;
    return board;
}

} // namespace quorvel::testing
