/*
 * Translates between a rule given as a neighbour mask with slider values and its table of 512
 * outcomes. TableOf goes forward: it counts the masked cells of each block and asks NextAlive for
 * the centre's next state. FitProgramRule goes back by search: it tries the masks that cover the
 * positions the table depends on, condenses the table to outcomes by count, and tests slider
 * values against those with the same NextAlive. Sharing that function keeps the two directions in
 * agreement.
 */
#include "patterns/rle/transition_table.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace quorvel {
namespace {

constexpr int CentreBit = BlockBit(C);
constexpr int AllBits = BlockCount - 1;

// Packs the mask in the block's own numbering, so that the bits of `block & maskBits` are exactly
// the living cells that count.
int MaskBits(const std::array<bool, NeighbourCount>& mask) {
    int bits = 0;
    for (int p = 0; p < NeighbourCount; ++p)
        if (mask[p]) bits |= BlockBit(p);
    return bits;
}

// With birth at 3, DeadAbove 3 and DeadBelow 2, a living cell stays at counts 2 and 3 and dies at
// 4; a dead one is born at 3 alone. The count includes the cell itself when the mask has the
// centre.
bool NextAlive(const TRuleSet& rules, bool showBorn, bool alive, int count) {
    if (!alive) return count == rules.BirthNeighbours;
    const bool dying = count > rules.DeadAbove || count < rules.DeadBelow;
    return !dying || (showBorn && count == rules.BirthNeighbours);
}

// Positions other than the centre on which the table depends somewhere.
int RelevantOuterBits(const TTransitionTable& table) {
    int bits = 0;
    for (int p = 0; p < NeighbourCount; ++p) {
        if (p == C) continue;
        for (int block = 0; block < BlockCount; ++block) {
            // Flipping one cell and getting another result proves that the position matters; one
            // such block is enough.
            if (table[block] != table[block ^ BlockBit(p)]) {
                bits |= BlockBit(p);
                break;
            }
        }
    }
    return bits;
}

// What the table says for each (centre alive, count under `maskBits`), or nothing if the table is
// not a function of those two. -1 marks a count no block reaches.
std::optional<std::array<std::array<int, NeighbourCount + 1>, 2>>
OutcomeByCount(const TTransitionTable& table, int maskBits) {
    std::array<std::array<int, NeighbourCount + 1>, 2> outcome;
    for (auto& row : outcome) row.fill(-1);
    for (int block = 0; block < BlockCount; ++block) {
        const int alive = (block & CentreBit) != 0;
        const int count = std::popcount(unsigned(block & maskBits));
        int& o = outcome[alive][count];
        // The first block with this state and count sets the outcome, and a later one that
        // disagrees rules the mask out. With the centre counted, a living cell never has count 0,
        // so that entry stays -1.
        if (o == -1) {
            o = table[block];
        } else if (o != int(table[block])) {
            return std::nullopt;
        }
    }
    return outcome;
}

} // namespace

TTransitionTable TableOf(const TRuleSet& rules, bool showBorn) {
    const int maskBits = MaskBits(rules.NeighbourMask);
    TTransitionTable table;
    for (int block = 0; block < BlockCount; ++block) {
        // Block 7 has its bottom row alive (4 + 2 + 1): with the eight outer cells counted the
        // count is 3, and the dead centre is born if BirthNeighbours is 3.
        const int count = std::popcount(unsigned(block & maskBits));
        table[block] = NextAlive(rules, showBorn, (block & CentreBit) != 0, count);
    }
    return table;
}

std::optional<TProgramRule> FitProgramRule(const TTransitionTable& table) {
    const int relevant = RelevantOuterBits(table);
    const int startBits = MaskBits(StartRules.NeighbourMask);
    std::optional<TProgramRule> best;
    int bestDistance = 0;
    for (int maskBits = 0; maskBits <= AllBits; ++maskBits) {
        if ((maskBits & relevant) != relevant) continue; // a position that matters is counted
        const auto outcome = OutcomeByCount(table, maskBits);
        if (!outcome) continue;
        // Positions beyond those that matter are a choice: stay near the start mask; counting
        // the centre only where the table needs it.
        const int maskDistance =
            std::popcount(unsigned((maskBits ^ relevant) & ~CentreBit)) * 2 +
            ((maskBits & CentreBit) != 0) +
            (relevant == 0 ? std::popcount(unsigned(maskBits ^ startBits)) : 0);
        TRuleSet rules;
        for (int p = 0; p < NeighbourCount; ++p) rules.NeighbourMask[p] = maskBits & BlockBit(p);
        for (int born = RuleMin; born <= RuleMax; ++born) {
            for (int above = RuleMin; above <= RuleMax; ++above) {
                for (int below = RuleMin; below <= RuleMax; ++below) {
                    for (const bool showBorn : {false, true}) {
                        rules.BirthNeighbours = born;
                        rules.DeadAbove = above;
                        rules.DeadBelow = below;
                        bool fits = true;
                        for (int alive = 0; alive < 2 && fits; ++alive)
                            for (int count = 0; count <= NeighbourCount && fits; ++count) {
                                const int o = (*outcome)[alive][count];
                                // A count that no block reaches puts no condition on the sliders,
                                // which is why several rules can fit one table.
                                fits = o == -1 || o == NextAlive(rules, showBorn, alive, count);
                            }
                        if (!fits) continue;
                        const int distance = maskDistance * 100 +
                                             std::abs(born - StartRules.BirthNeighbours) +
                                             std::abs(above - StartRules.DeadAbove) +
                                             std::abs(below - StartRules.DeadBelow) + showBorn * 50;
                        // Only a strictly smaller distance replaces the best, so on a tie the rule
                        // found first stays. A table with births at both 3 and 6 neighbours fits
                        // no rule, as there is one birth count, and the result is then empty.
                        if (!best || distance < bestDistance) {
                            best = TProgramRule{rules, showBorn};
                            bestDistance = distance;
                        }
                    }
                }
            }
        }
    }
    return best;
}

} // namespace quorvel
