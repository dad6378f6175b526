// The transition in plain C++ for any processor and any cell value. Its loops have no branch per
// cell, so that compilers can vectorise them for the baseline instruction set.

#include "core/step_transition.h"

#include "core/age_palette.h"

namespace quorvel {

TTransitionCounts TransitionPortable(TBoard& board, const TRuleSet& rules, std::int32_t birthCap) {
    std::int32_t* cells = board.Cells.Data.data();
    std::uint8_t* bornMarks = board.BornMarks.Data.data();
    std::uint8_t* dyingMarks = board.DyingMarks.Data.data();
    board.BornMarks.Fill(0);
    board.DyingMarks.Fill(0);

    std::array<std::uint8_t, BoardCellCount> alive;
    for (int i = 0; i < BoardCellCount; ++i) alive[i] = cells[i] >= 1;

    // Counts over the span from the first inner cell to the last, outer rows between columns
    // included (their counts go unused); every read stays on the board. A position that is not
    // counted has the weight 0.
    constexpr int first = BoardIndex(InnerMinX, InnerMinY);
    constexpr int last = BoardIndex(InnerMaxX, InnerMaxY) + 1;
    std::array<std::uint8_t, NeighbourCount> weight;
    for (int p = 0; p < NeighbourCount; ++p) weight[p] = rules.NeighbourMask[p] ? 0xFF : 0;
    std::array<std::uint8_t, BoardCellCount> count;
    for (int i = first; i < last; ++i) {
        std::uint8_t n = 0;
        for (int p = 0; p < NeighbourCount; ++p)
            n += alive[i + NeighbourOffsets[p].Dx * BoardRows + NeighbourOffsets[p].Dy] & weight[p];
        count[i] = n;
    }

    // Copies, since the mark stores could otherwise alias the rule.
    const int birth = rules.BirthNeighbours, above = rules.DeadAbove, below = rules.DeadBelow;
    TTransitionCounts counts;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, InnerMinY);
        int live = 0, born = 0;
        for (int y = 0; y < InnerRows; ++y) {
            const int i = base + y;
            const std::int32_t v = cells[i];
            const int n = count[i];
            const bool living = v >= 1;
            const bool bornMark = (n == birth) & (v < birthCap);
            const bool dyingMark = ((n > above) | (n < below)) & living;
            // A living cell that stays ages. Otherwise a negative value stays whatever its marks,
            // and a cell that was empty or has died ends at age 2 if it carries a born mark.
            // The age is written out rather than NextAge(v): GCC vectorises this form better.
            const std::int32_t aged = v >= MaxAge ? 1 : std::int32_t(std::uint32_t(v) + 1);
            const std::int32_t other = v < 0 ? v : 2 * bornMark;
            const std::int32_t next = (living && !dyingMark) ? aged : other;
            cells[i] = next;
            bornMarks[i] = bornMark;
            dyingMarks[i] = dyingMark;
            live += next >= 1;
            born += bornMark;
        }
        counts.LiveCount += live;
        counts.BornCount += born;
    }
    return counts;
}

} // namespace quorvel
