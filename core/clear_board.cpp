/*
 * Resets the board's three arrays in one walk, storing each cell's zeros before the sink is asked
 * to paint it.
 */
#include "core/clear_board.h"

namespace quorvel {

void ClearBoard(TBoard& board, TColor background, TCellPaintSink& sink) {
    for (int x = BoardMinX; x <= BoardMaxX; ++x) {
        for (int y = BoardMinY; y <= BoardMaxY; ++y) {
            board.Cells(x, y) = 0;
            board.BornMarks(x, y) = 0;
            board.DyingMarks(x, y) = 0;
            sink.PaintCell(x, y, background);
        }
    }
}

} // namespace quorvel
