#pragma once

#include "core/board.h"
#include "core/paint.h"

namespace quorvel {

// Empties every cell and mark of the board, margins included, and asks for every cell to be
// painted in `background`, X-major from (-5, -5) to (100, 82): 9328 requests, also when the
// board was empty already. The generation counter is not the board's and stays as it is.
void ClearBoard(TBoard& board, TColor background, TCellPaintSink& sink);

} // namespace quorvel
