#pragma once
// What the transition kernels share: the rule turned into tables, and the kernels themselves.

#include "core/step_kernel.h"

namespace quorvel {

// The inner rows of one column: rows 1..86 of its 88 entries.
inline constexpr int InnerRows = InnerMaxY - InnerMinY + 1;

struct TNeighbourTables {
    explicit TNeighbourTables(const TRuleSet& rules) {
        for (int p = 0; p < NeighbourCount; ++p)
            if (rules.NeighbourMask[p])
                Offsets[Counted++] = NeighbourOffsets[p].Dx * BoardRows + NeighbourOffsets[p].Dy;
        for (int n = 0; n < 16; ++n) {
            BornAt[n] = n == rules.BirthNeighbours ? 0xFF : 0;
            DiesAt[n] = n > rules.DeadAbove || n < rules.DeadBelow ? 0xFF : 0;
        }
    }

    // Flat index offsets of the counted mask positions, Counted of them.
    std::array<int, NeighbourCount> Offsets{};
    int Counted = 0;
    // Indexed by a neighbour count 0..9 (16 entries for byte shuffles): 0xFF where that count
    // gives a born mark, or a dying mark to a living cell.
    alignas(16) std::array<std::uint8_t, 16> BornAt{};
    alignas(16) std::array<std::uint8_t, 16> DiesAt{};
};

TTransitionCounts TransitionPortable(TBoard& board, const TRuleSet& rules, std::int32_t birthCap);
#if defined(__x86_64__)
TTransitionCounts TransitionAvx2(TBoard& board, const TRuleSet& rules, std::int32_t birthCap);
#endif

} // namespace quorvel
