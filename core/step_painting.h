#pragma once
// The paint requests of a step, issued after its transition from the marks and the new values.
// A cell's colour is decided here and nowhere else in the step.

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// The rows of the column from flat index `base` on that may have requests, as bits from the
// first row on: the cells with a value other than 0 or a mark. The flags are bytes first, in a
// loop the compiler vectorises, then eight of them at a time become eight bits.
inline std::array<std::uint64_t, 2> RowsWithCellOrMark(const TBoard& board, int base) {
    constexpr int Rows = (InnerRows + 7) / 8 * 8; // whole bytes of bits
    static_assert(Rows >= InnerRows && Rows <= 128);
    alignas(16) std::uint8_t flags[Rows];
    const std::int32_t* cells = &board.Cells.Data[base];
    const std::uint8_t* dying = &board.DyingMarks.Data[base];
    const std::uint8_t* born = &board.BornMarks.Data[base];
    for (int k = 0; k < Rows; ++k) flags[k] = std::uint8_t((cells[k] != 0) | dying[k] | born[k]);
    std::array<std::uint64_t, 2> rows{};
    for (int k = 0; k < Rows; k += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, flags + k, sizeof eight);
        // Each byte is 0 or 1; the product gathers byte j into bit 56 + j.
        rows[k / 64] |= (eight * 0x0102040810204080u >> 56) << (k % 64);
    }
    rows[1] &= (std::uint64_t(1) << (InnerRows - 64)) - 1; // rows past the column's end
    return rows;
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

// The same requests in the same order, from the cells that may have any: on a quiet board almost
// none, on a busy one about two in five.
template <class Sink>
void PaintStep(const TBoard& board, const TPaintSettings& paint, const TAgePalette& palette,
               Sink& sink) {
    // The flags of the last column's rows read on into the outer column beside it.
    static_assert(BoardIndex(InnerMaxX, InnerMinY) + (InnerRows + 7) / 8 * 8 <= BoardCellCount);
    std::array<detail::TCellRequest, 3 * InnerRows> requests;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, InnerMinY);
        int count = 0;
        const std::array<std::uint64_t, 2> rows = detail::RowsWithCellOrMark(board, base);
        for (int word = 0; word < 2; ++word) {
            for (std::uint64_t bits = rows[word]; bits != 0; bits &= bits - 1) {
                const int y = 64 * word + std::countr_zero(bits);
                count = detail::GatherCellRequests(board, base + y, InnerMinY + y, paint, palette,
                                                   requests.data(), count);
            }
        }
        for (int k = 0; k < count; ++k) sink.PaintCell(x, requests[k].Y, requests[k].Colour);
    }
}

} // namespace quorvel
