#pragma once
// The paint requests of a step, issued after its transition from the marks and the new values.
// A cell's colour is decided here and nowhere else in the step.

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"
#include "core/step_kernel.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quorvel {

namespace detail {

struct TCellRequest {
    int Y;
    TColor Colour;
};

// The requests of inner cell (x, y) after the transition, appended at requests[count]: background
// if it died (a dying mark is only ever set on a living cell), its living colour if it lives
// after the step, the born colour if it carries a born mark and ShowBorn is on. Written without
// a branch, since on a busy board the processor could not predict those branches. Returns the
// new count.
inline int GatherCellRequests(const TBoard& board, int i, int y, const TPaintSettings& paint,
                              const TAgePalette& palette, TCellRequest* requests, int count) {
    const std::int32_t v = board.Cells.Data[i];
    requests[count] = {y, paint.BackgroundColour};
    count += board.DyingMarks.Data[i] != 0;
    requests[count] = {y, LivingCellColour(v, paint.ColourMode, paint.CellColour, palette)};
    count += v >= 1;
    requests[count] = {y, paint.BornColour};
    count += board.BornMarks.Data[i] != 0 && paint.ShowBorn;
    return count;
}

} // namespace detail

// The requests cell by cell over the whole inner range in X-major order; the requests of a
// column are gathered first and then issued in order. PaintStep is held to it.
template <class Sink>
void PaintStepEveryCell(const TBoard& board, const TPaintSettings& paint,
                        const TAgePalette& palette, Sink& sink) {
    std::array<detail::TCellRequest, 3 * InnerRows> requests;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, InnerMinY);
        int count = 0;
        for (int y = 0; y < InnerRows; ++y)
            count = detail::GatherCellRequests(board, base + y, InnerMinY + y, paint, palette,
                                               requests.data(), count);
        for (int k = 0; k < count; ++k) sink.PaintCell(x, requests[k].Y, requests[k].Colour);
    }
}

// The same requests in the same order, from the rows the transition names: on a quiet board
// almost none, on a busy one about two in five.
template <class Sink>
void PaintStep(const TBoard& board, const TTouchedRows& touched, const TPaintSettings& paint,
               const TAgePalette& palette, Sink& sink) {
    std::array<detail::TCellRequest, 3 * InnerRows> requests;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, BoardMinY);
        int count = 0;
        const auto& rows = touched.Columns[x - InnerMinX];
        for (int word = 0; word < 2; ++word) {
            for (std::uint64_t bits = rows[word]; bits != 0; bits &= bits - 1) {
                const int r = 64 * word + std::countr_zero(bits);
                count = detail::GatherCellRequests(board, base + r, BoardMinY + r, paint, palette,
                                                   requests.data(), count);
            }
        }
        for (int k = 0; k < count; ++k) sink.PaintCell(x, requests[k].Y, requests[k].Colour);
    }
}

} // namespace quorvel
