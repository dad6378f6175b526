#pragma once
// Where an RLE pattern lands on the board.

#include "cli/rle_reader.h"
#include "core/board.h"

namespace quorvel {

struct TBoardCell {
    int X = 0, Y = 0;
    bool operator==(const TBoardCell&) const = default;
};

// The cells the window shows at its smallest cell size (5 pixels, no gap, the paint box of the
// built window: 461 x 381 pixels inside the board panel's frame): 1..92 across, 1..76 down.
inline constexpr int VisibleMaxX = 92;
inline constexpr int VisibleMaxY = 76;

enum class TPlacement {
    CentreOfView,       // centred on the cells above, kept inside the inner range if it fits
    CentreOfInnerRange, // as a general Life program centres it on the bounded plane ":P104,86"
};

// The cell a general Life program numbers 0,0 on the bounded plane ":P104,86": 52 columns and 43
// rows into the inner range.
TBoardCell InnerRangeMiddle();

// The top-left cell for a pattern of that size.
TBoardCell DefaultTopLeft(int width, int height, TPlacement placement);

struct TPlacedPattern {
    TBoard Board;              // the living cells with age 1, everything else empty
    int LivingOnOuterRing = 0; // living cells that landed where nothing ever changes
};

// Throws TToolError when the pattern's rectangle does not lie wholly on the board.
TPlacedPattern PlacePattern(const TRlePattern& pattern, TBoardCell topLeft);

} // namespace quorvel
