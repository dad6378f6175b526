/*
 * Edits cells from pointer events, storing each new value and painting it at once so board and
 * picture agree. A press sets the drag mode that later moves read.
 */
#include "view/pointer_editing.h"

#include "view/board_painting.h"

namespace quorvel {

std::string PointerStatusText(const TCellGeometry& geometry, int x, int y) {
    // Zero-based, so one less than CellUnderPointer gives: with S = 5, pixel 12 shows 2 while
    // column 3 is edited.
    return "X = " + std::to_string(x / geometry.CellSize) +
           "  Y = " + std::to_string(y / geometry.CellSize);
}

void PointerPress(TBoard& board, TCanvasSurface& surface, const TCellGeometry& geometry,
                  const TPointerEvent& event, TColor cellColour, TColor backgroundColour,
                  TDragMode& dragMode) {
    // The state of the left button counts, not which button went down.
    if (!event.Shift.LeftButton) return;
    const auto [c, r] = CellUnderPointer(geometry, event.X, event.Y);
    // A press off the board keeps the earlier dragMode, which a drag onto the board then follows.
    if (!OnBoard(c, r)) return;
    std::int32_t& cell = board.Cells(c, r);
    if (cell == 0) {
        cell = 1;
        DrawCell(surface, geometry, c, r, cellColour);
        dragMode = TDragMode::Put;
    } else if (cell >= 1) {
        cell = 0;
        DrawCell(surface, geometry, c, r, backgroundColour);
        dragMode = TDragMode::Erase;
    }
}

std::string PointerMove(TBoard& board, TCanvasSurface& surface, const TCellGeometry& geometry,
                        const TPointerEvent& event, TColor cellColour, TColor backgroundColour,
                        TDragMode dragMode) {
    const auto [c, r] = CellUnderPointer(geometry, event.X, event.Y);
    if (event.Shift.LeftButton && OnBoard(c, r)) {
        board.Cells(c, r) = 1;
        DrawCell(surface, geometry, c, r, cellColour);
        // Shift erases for this move only, as dragMode is a copy; the second paint covers the
        // first.
        if (event.Shift.ShiftKey || dragMode == TDragMode::Erase) {
            board.Cells(c, r) = 0;
            DrawCell(surface, geometry, c, r, backgroundColour);
        }
    }
    return PointerStatusText(geometry, event.X, event.Y);
}

} // namespace quorvel
