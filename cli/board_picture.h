#pragma once
// The board as the window shows it right after opening a pattern file at cell size 10 (gap 1),
// with the grid hidden: the whole visible board, cells 1..100 across and 1..82 down.

#include "core/board.h"
#include "patterns/pattern_settings.h"

#include <cstdint>
#include <vector>

namespace quorvel {

struct TBoardPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels; // row by row, 0xFFRRGGBB
};

// Opening a file with colour mode on switches the window to white cells on black, and the
// repaint that follows shows every living cell in the cell colour; otherwise the start colours,
// black cells on silver.
TBoardPicture DrawBoardPicture(const TBoard& board, const TPatternSettings& settings);

} // namespace quorvel
