#pragma once
// The board's pictures: one cell, the whole board from its cell values, the grid overlay.
// Templates over the surface so that a final surface type gets its calls inlined; with a plain
// TCanvasSurface& they run through the virtual calls.

#include "core/board.h"
#include "core/colour.h"
#include "view/canvas_surface.h"
#include "view/cell_geometry.h"
#include "view/pixel_surface.h"

#include <concepts>

namespace quorvel {

// One cell the plain way, on any surface: the brush set to `colour`, CellRect(x, y) filled.
template <std::derived_from<TCanvasSurface> Surface>
void PlainDrawCell(Surface& surface, const TCellGeometry& geometry, int x, int y, TColor colour) {
    surface.SetBrushColour(colour);
    const TRect r = geometry.CellRect(x, y);
    surface.FillRect(r.Left, r.Top, r.Right, r.Bottom);
}

template <std::derived_from<TCanvasSurface> Surface>
void DrawCell(Surface& surface, const TCellGeometry& geometry, int x, int y, TColor colour) {
    PlainDrawCell(surface, geometry, x, y, colour);
}

// The window's surface writes the cell directly; the tests hold it to PlainDrawCell.
inline void DrawCell(TPixelSurface& surface, const TCellGeometry& geometry, int x, int y,
                     TColor colour) {
    surface.FillCell(geometry, x, y, colour);
}

// DrawCell of `count` cells of row y, columns[i] in colours[i], left to right.
template <std::derived_from<TCanvasSurface> Surface>
void DrawCellsInRow(Surface& surface, const TCellGeometry& geometry, int y, const int* columns,
                    const TColor* colours, int count) {
    for (int i = 0; i < count; ++i) DrawCell(surface, geometry, columns[i], y, colours[i]);
}

inline void DrawCellsInRow(TPixelSurface& surface, const TCellGeometry& geometry, int y,
                           const int* columns, const TColor* colours, int count) {
    surface.FillCellsInRow(geometry, y, columns, colours, count);
}

namespace detail {

// As many horizontal lines as the surface is wide and vertical ones as it is high, `spacing`
// apart from 0 on; almost all of them lie beyond the surface and are clipped away.
template <class Surface> void GridLines(Surface& surface, int width, int height, int spacing) {
    for (int i = 0; i < width; ++i) {
        surface.LineTo(width, i * spacing);
        surface.MoveTo(0, (i + 1) * spacing);
    }
    surface.MoveTo(0, 0);
    for (int i = 0; i < height; ++i) {
        surface.LineTo(i * spacing, height);
        surface.MoveTo((i + 1) * spacing, 0);
    }
}

} // namespace detail

// Draws the grid when `gridShown` is false and erases it when it is true, then flips it. A shown
// grid has lines at every multiple of CellSize in gridColour, every fifth (0, 5S, 10S, ...) in
// cellColour. Erasing draws the same lines in backgroundColour: no cell fill covers them.
template <std::derived_from<TCanvasSurface> Surface>
void ToggleGrid(Surface& surface, const TCellGeometry& geometry, bool& gridShown, TColor gridColour,
                TColor cellColour, TColor backgroundColour) {
    const int width = surface.Width();
    const int height = surface.Height();
    surface.MoveTo(0, 0);
    surface.SetPenColour(gridShown ? backgroundColour : gridColour);
    surface.SetPenWidth(1);
    detail::GridLines(surface, width, height, geometry.CellSize);
    surface.SetPenColour(gridShown ? backgroundColour : cellColour);
    surface.MoveTo(0, 0);
    detail::GridLines(surface, width, height, 5 * geometry.CellSize);
    gridShown = !gridShown;
}

// Paints every cell of the board arrays, margins included, column by column: any value other
// than 0 (negative ones too) in cellColour, 0 in backgroundColour. Ages and born marks are not
// shown. A shown grid is drawn again on top; `gridShown` ends as it started.
template <std::derived_from<TCanvasSurface> Surface>
void RepaintBoard(Surface& surface, const TCellGeometry& geometry, const TBoard& board,
                  bool& gridShown, TColor gridColour, TColor cellColour, TColor backgroundColour) {
    for (int x = BoardMinX; x <= BoardMaxX; ++x) {
        for (int y = BoardMinY; y <= BoardMaxY; ++y) {
            DrawCell(surface, geometry, x, y,
                     board.Cells(x, y) != 0 ? cellColour : backgroundColour);
        }
    }
    if (gridShown) {
        gridShown = false;
        ToggleGrid(surface, geometry, gridShown, gridColour, cellColour, backgroundColour);
    }
}

} // namespace quorvel
