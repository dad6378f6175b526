#pragma once
// Drawing and erasing cells with the left mouse button, as pure functions of the board and one
// pointer event. A press on an empty cell puts it and a press on a living one erases it; the
// drag that follows goes on doing what the press did. Positions are paint-box pixels and may
// lie far outside the paint box while the button is held.

#include "core/board.h"
#include "core/colour.h"
#include "view/canvas_surface.h"
#include "view/cell_geometry.h"

#include <cstdint>
#include <string>

namespace quorvel {

// What the last press did; only a press changes it.
enum class TDragMode : std::uint8_t { Erase = 0, Put = 1 };

// The two members of the event's button and key set that editing looks at.
struct TShiftState {
    bool LeftButton = false;
    bool ShiftKey = false;
};

struct TPointerEvent {
    int X = 0, Y = 0; // paint-box pixels
    TShiftState Shift;
};

// The cell under a pixel: (X / S + 1, Y / S + 1), the division truncating toward zero, so the
// S - 1 pixels left of (or above) the paint box still fall on column (row) 1. The result may lie
// outside the board arrays; check with OnBoard.
constexpr TBoardCell CellUnderPointer(const TCellGeometry& geometry, int x, int y) {
    return {x / geometry.CellSize + 1, y / geometry.CellSize + 1};
}

// "X = n  Y = m" with the zero-based column and row, also for positions off the board.
std::string PointerStatusText(const TCellGeometry& geometry, int x, int y);

// A mouse button went down. With the left button held: an empty cell is put (value 1, painted
// in cellColour) and dragMode becomes Put; a living cell is erased (0, backgroundColour) and
// dragMode becomes Erase; a negative value, or a position off the board, is left alone.
void PointerPress(TBoard& board, TCanvasSurface& surface, const TCellGeometry& geometry,
                  const TPointerEvent& event, TColor cellColour, TColor backgroundColour,
                  TDragMode& dragMode);

// The pointer moved; returns the status text to show. With the left button held the cell under
// the pointer is put (1, cellColour, whatever it held), then erased again (0, backgroundColour)
// when the Shift key is down or dragMode is Erase. Without the left button, or off the board,
// nothing but the text changes.
[[nodiscard]] std::string PointerMove(TBoard& board, TCanvasSurface& surface,
                                      const TCellGeometry& geometry, const TPointerEvent& event,
                                      TColor cellColour, TColor backgroundColour,
                                      TDragMode dragMode);

} // namespace quorvel
