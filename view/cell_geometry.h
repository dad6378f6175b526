#pragma once
// Where a cell lies on the paint box. Cell (x, y) owns the S x S square whose top-left pixel is
// ((x - 1) * S, (y - 1) * S); that square's first column and row carry the grid lines, and the
// cell's colour fills the rest less CellGap pixels on each side. No fill ever covers a pixel at
// a multiple of S, so cells and grid can be painted in any order.

#include "core/board.h"
#include "view/rect.h"

#include <cstdint>

namespace quorvel {

struct TCellGeometry {
    std::int32_t CellSize = 5; // S, the edge of a cell's square in pixels
    std::int32_t CellGap = 0;  // G, pixels kept clear between a fill and the grid lines

    constexpr TRect CellRect(int x, int y) const {
        return {(x - 1) * CellSize + 1 + CellGap, (y - 1) * CellSize + 1 + CellGap,
                x * CellSize - CellGap, y * CellSize - CellGap};
    }
    bool operator==(const TCellGeometry&) const = default;
};

// The cells of a paint box of width x height pixels, 1,1 to the one returned, that it shows
// whole.
constexpr TBoardCell LastWholeCell(const TCellGeometry& geometry, int width, int height) {
    return {width / geometry.CellSize, height / geometry.CellSize};
}

// The geometry of every screen width but two.
inline constexpr TCellGeometry SmallestCellGeometry{5, 0};

// What the window built for every other screen width shows whole: its paint box is 461 x 381
// pixels. A pattern given no place is centred on these cells.
inline constexpr TBoardCell SmallestViewLastCell = LastWholeCell(SmallestCellGeometry, 461, 381);

// 7/0 for a screen exactly 800 pixels wide, 10/1 for exactly 1024, 5/0 for every other width.
TCellGeometry CellGeometryForScreenWidth(int screenWidth);

} // namespace quorvel
