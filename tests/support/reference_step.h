#pragma once
// The generation step written the plain way, cell by cell and test by test, as the rule reads.
// The core tests hold the library's Step to it (cells, marks, reports and paint requests), and
// the benchmarks measure the one against the other.

#include "core/step.h"

namespace quorvel {

inline TStepReport ReferenceStep(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                 const TPaintSettings& paint, const TAgePalette& palette,
                                 std::int32_t& generation, TCellPaintSink& sink) {
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y) {
            board.BornMarks(x, y) = 0;
            board.DyingMarks(x, y) = 0;
        }

    for (int x = InnerMinX; x <= InnerMaxX; ++x)
        for (int y = InnerMinY; y <= InnerMaxY; ++y) {
            int count = 0;
            for (int p = 0; p < NeighbourCount; ++p)
                if (rules.NeighbourMask[p] &&
                    board.Cells(x + NeighbourOffsets[p].Dx, y + NeighbourOffsets[p].Dy) >= 1)
                    ++count;
            const std::int32_t v = board.Cells(x, y);
            if (count == rules.BirthNeighbours && v < birthCap) board.BornMarks(x, y) = 1;
            if (count > rules.DeadAbove && v >= 1) board.DyingMarks(x, y) = 1;
            if (count < rules.DeadBelow && v >= 1) board.DyingMarks(x, y) = 1;
        }

    TStepReport report;
    for (int x = InnerMinX; x <= InnerMaxX; ++x)
        for (int y = InnerMinY; y <= InnerMaxY; ++y) {
            std::int32_t& v = board.Cells(x, y);
            const bool born = board.BornMarks(x, y) == 1;
            if (v >= 1 && board.DyingMarks(x, y) == 1) {
                v = 0;
                sink.PaintCell(x, y, paint.BackgroundColour);
            }
            if (v == 0 && born) v = 1;
            if (v >= 1) v = NextAge(v); // grows by one; above 13 comes back to 1
            if (v >= 1 && paint.ColourMode) sink.PaintCell(x, y, palette[v]);
            if (v >= 1 && !paint.ColourMode) sink.PaintCell(x, y, paint.CellColour);
            if (paint.ShowBorn && born) sink.PaintCell(x, y, paint.BornColour);
            if (v >= 1) ++report.LiveCount;
            if (born) ++report.BornCount;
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
