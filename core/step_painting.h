#pragma once
// The paint requests of a step, issued after its transition from the marks and the new values.
// A cell's colour is decided here and nowhere else in the step.

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"

#include <cstdint>

namespace quorvel {

// The colour of a living cell of value v (1 or more).
constexpr TColor LivingCellColour(std::int32_t v, const TPaintSettings& paint,
                                  const TAgePalette& palette) {
    return paint.ColourMode ? palette[v] : paint.CellColour;
}

// Walks the inner range in X-major order. Per cell: background if it died (a dying mark is only
// ever set on a living cell), its living colour if it lives after the step, the born colour if
// it carries a born mark and ShowBorn is on.
template <class Sink>
void PaintStep(const TBoard& board, const TPaintSettings& paint, const TAgePalette& palette,
               Sink& sink) {
    const auto& cells = board.Cells.Data;
    const auto& bornMarks = board.BornMarks.Data;
    const auto& dyingMarks = board.DyingMarks.Data;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        for (int y = InnerMinY; y <= InnerMaxY; ++y) {
            const int i = BoardIndex(x, y);
            const std::int32_t v = cells[i];
            if (v < 1 && !bornMarks[i] && !dyingMarks[i]) continue;
            if (dyingMarks[i]) sink.PaintCell(x, y, paint.BackgroundColour);
            if (v >= 1) sink.PaintCell(x, y, LivingCellColour(v, paint, palette));
            if (bornMarks[i] && paint.ShowBorn) sink.PaintCell(x, y, paint.BornColour);
        }
    }
}

} // namespace quorvel
