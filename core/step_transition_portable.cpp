// The transition in plain C++ for any processor and any cell value. Work goes column by column
// in short loops without branches, so that compilers can vectorise them for the baseline
// instruction set.

#include "core/step.h"
#include "core/step_transition.h"

namespace quorvel {

TTransitionCounts TransitionPortable(TBoard& board, const TRuleSet& rules, std::int32_t birthCap) {
    std::int32_t* cells = board.Cells.Data.data();
    std::uint8_t* bornMarks = board.BornMarks.Data.data();
    std::uint8_t* dyingMarks = board.DyingMarks.Data.data();
    board.BornMarks.Fill(0);
    board.DyingMarks.Fill(0);

    std::array<std::uint8_t, BoardCellCount> alive;
    for (int i = 0; i < BoardCellCount; ++i) alive[i] = cells[i] >= 1;

    const TNeighbourTables tables(rules);
    TTransitionCounts counts;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, InnerMinY);
        std::array<std::uint8_t, InnerRows> count{};
        for (int k = 0; k < tables.Counted; ++k) {
            const std::uint8_t* shifted = alive.data() + base + tables.Offsets[k];
            for (int y = 0; y < InnerRows; ++y) count[y] += shifted[y];
        }
        int live = 0, born = 0;
        for (int y = 0; y < InnerRows; ++y) {
            const int i = base + y;
            const std::int32_t v = cells[i];
            const bool living = v >= 1;
            const bool bornMark = tables.BornAt[count[y]] && v < birthCap;
            const bool dyingMark = tables.DiesAt[count[y]] && living;
            // Died or empty, a cell with a born mark is born and ages to 2; a negative value
            // keeps its value whatever its marks.
            const std::int32_t next = living && !dyingMark ? NextAge(v)
                                      : (living || v == 0) ? (bornMark ? 2 : 0)
                                                           : v;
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
