#pragma once
// The paint requests of a step, issued after its transition from the marks and the new values.
// A cell's colour is decided here and nowhere else in the step.

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"

#include <array>
#include <cstdint>

namespace quorvel {

// Walks the inner range in X-major order. Per cell: background if it died (a dying mark is only
// ever set on a living cell), its living colour if it lives after the step, the born colour if
// it carries a born mark and ShowBorn is on. The requests of a column are gathered first without
// a branch per cell, since on a busy board the processor could not predict those branches, and
// then issued in order.
template <class Sink>
void PaintStep(const TBoard& board, const TPaintSettings& paint, const TAgePalette& palette,
               Sink& sink) {
    struct TRequest {
        int Y;
        TColor Colour;
    };
    std::array<TRequest, 3 * InnerRows> requests;
    const auto& cells = board.Cells.Data;
    const auto& bornMarks = board.BornMarks.Data;
    const auto& dyingMarks = board.DyingMarks.Data;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        int count = 0;
        for (int y = InnerMinY; y <= InnerMaxY; ++y) {
            const int i = BoardIndex(x, y);
            const std::int32_t v = cells[i];
            requests[count] = {y, paint.BackgroundColour};
            count += dyingMarks[i] != 0;
            requests[count] = {y, LivingCellColour(v, paint.ColourMode, paint.CellColour, palette)};
            count += v >= 1;
            requests[count] = {y, paint.BornColour};
            count += bornMarks[i] != 0 && paint.ShowBorn;
        }
        for (int k = 0; k < count; ++k) sink.PaintCell(x, requests[k].Y, requests[k].Colour);
    }
}

} // namespace quorvel
