#pragma once
// The board as the window shows it right after opening a pattern file at cell size 10 (gap 1),
// with the grid hidden: the whole visible board, cells 1..100 across and 1..82 down.

#include "core/board.h"
#include "patterns/pattern_target.h"

#include <cstdint>
#include <vector>

namespace quorvel {

struct TBoardPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels; // row by row, 0xFFRRGGBB
};

// The repaint after opening shows every living cell in the cell colour, in colour mode too.
TBoardPicture DrawBoardPicture(const TBoard& board, const TPatternPaintColours& colours);

} // namespace quorvel
