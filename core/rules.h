#pragma once
// The rule: a cell is born when its counted neighbours equal BirthNeighbours; a living cell dies
// when the count is above DeadAbove or below DeadBelow. NeighbourMask says which of the nine
// cells of the 3x3 block are counted; C is the cell itself.

#include <array>
#include <cstdint>

namespace quorvel {

// In this order in the mask, in the pattern file and on the keypad table.
enum TNeighbour : int { NW, N, NE, W, C, E, SW, S, SE };
inline constexpr int NeighbourCount = 9;

struct TOffset {
    int Dx, Dy;
};
inline constexpr std::array<TOffset, NeighbourCount> NeighbourOffsets = {{
    {-1, -1},
    {0, -1},
    {1, -1},
    {-1, 0},
    {0, 0},
    {1, 0},
    {-1, 1},
    {0, 1},
    {1, 1},
}};

inline constexpr int RuleMin = 1;
inline constexpr int RuleMax = 8;

struct TRuleSet {
    std::int32_t BirthNeighbours = 3;
    std::int32_t DeadAbove = 3;
    std::int32_t DeadBelow = 2;
    std::array<bool, NeighbourCount> NeighbourMask = {true, true, true, true, false,
                                                      true, true, true, true};

    bool operator==(const TRuleSet&) const = default;
};

// Conway's Game of Life, B3/S23: the rule at start-up and after the Default commands.
inline constexpr TRuleSet StartRules{};

// BirthCap: only a cell whose value is below it can be marked to be born.
inline constexpr std::int32_t BirthCapShowBornOff = 1;
inline constexpr std::int32_t BirthCapShowBornOn = 100;
constexpr std::int32_t BirthCapFor(bool showBorn) {
    return showBorn ? BirthCapShowBornOn : BirthCapShowBornOff;
}

} // namespace quorvel
