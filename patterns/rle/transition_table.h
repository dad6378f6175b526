#pragma once
// A two-state rule on the 3x3 block written as its whole transition table: for each of the 512
// blocks, whether the centre lives in the next generation. A block's number gives each cell a
// bit, reading the block row by row from the top left: NW 256, N 128, NE 64, W 32, C 16, E 8,
// SW 4, S 2, SE 1. This is the numbering of the MAP rule notation.

#include "core/rules.h"

#include <bitset>
#include <optional>

namespace quorvel {

inline constexpr int BlockCount = 512;
using TTransitionTable = std::bitset<BlockCount>;

constexpr int BlockBit(int position) {
    return 256 >> position;
}

// The table of the program's rule. With "Show born blocks" on (BirthCap above every age) a
// living cell that meets the birth count gets a born mark: when it dies in the same step it is
// born again at once, so it lives on.
TTransitionTable TableOf(const TRuleSet& rules, bool showBorn);

// The program's rule with the same table, if there is one. Where several rules share a table
// (positions that never matter, slider values no count reaches) the one nearest the start rule
// is taken.
struct TProgramRule {
    TRuleSet Rules;
    bool ShowBorn = false;
};
std::optional<TProgramRule> FitProgramRule(const TTransitionTable& table);

} // namespace quorvel
