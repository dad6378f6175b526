#pragma once
// Body of StepWith. Neighbour counts are taken for the whole board at once: one pass per counted
// mask position adds a shifted copy of the "alive" flags, which runs over contiguous memory
// because the board is stored X-major. Marking and applying then share one loop: a cell's marks
// depend only on its own count and value, and every count was fixed before any cell changed.

#include <array>
#include <cstdint>

namespace quorvel {

template <class Sink>
TStepReport StepWith(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                     const TPaintSettings& paint, const TAgePalette& palette,
                     std::int32_t& generation, Sink& sink) {
    auto& cells = board.Cells.Data;
    auto& bornMarks = board.BornMarks.Data;
    auto& dyingMarks = board.DyingMarks.Data;
    bornMarks.fill(0);
    dyingMarks.fill(0);

    std::array<std::uint8_t, BoardCellCount> alive;
    for (int i = 0; i < BoardCellCount; ++i) alive[i] = cells[i] >= 1;

    // Counts are needed for the inner range only; the span from its first to its last cell also
    // covers the outer rows between columns, whose counts are never used. Every read stays
    // inside the board: the span starts and ends one column plus one row inside it.
    constexpr int first = BoardIndex(InnerMinX, InnerMinY);
    constexpr int last = BoardIndex(InnerMaxX, InnerMaxY) + 1;
    std::array<std::uint8_t, BoardCellCount> count{};
    for (int p = 0; p < NeighbourCount; ++p) {
        if (!rules.NeighbourMask[p]) continue;
        const int offset = NeighbourOffsets[p].Dx * BoardRows + NeighbourOffsets[p].Dy;
        const std::uint8_t* shifted = alive.data() + offset;
        for (int i = first; i < last; ++i) count[i] += shifted[i];
    }

    TStepReport report;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        for (int y = InnerMinY; y <= InnerMaxY; ++y) {
            const int i = BoardIndex(x, y);
            std::int32_t v = cells[i];
            const int n = count[i];
            const bool born = n == rules.BirthNeighbours && v < birthCap;
            const bool dying = v >= 1 && (n > rules.DeadAbove || n < rules.DeadBelow);
            if (!born && v == 0) continue; // stays empty, nothing to paint or count
            bornMarks[i] = born;
            dyingMarks[i] = dying;

            if (dying) {
                v = 0;
                sink.PaintCell(x, y, paint.BackgroundColour);
            }
            if (v == 0 && born) v = 1;
            if (v >= 1) {
                v = NextAge(v);
                sink.PaintCell(x, y, paint.ColourMode ? palette[v] : paint.CellColour);
                ++report.LiveCount;
            }
            if (born) {
                if (paint.ShowBorn) sink.PaintCell(x, y, paint.BornColour);
                ++report.BornCount;
            }
            cells[i] = v;
        }
    }

    report.ShownGeneration = generation;
    generation = NextGeneration(generation);
    if (report.LiveCount == 0) {
        report.Extinct = true;
        generation = 1;
    }
    return report;
}

} // namespace quorvel
