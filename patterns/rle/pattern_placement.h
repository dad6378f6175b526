#pragma once
// Where an RLE pattern lands on the board.

#include "core/board.h"
#include "patterns/rle/rle_reader.h"

#include <stdexcept>

namespace quorvel {

enum class TPlacement {
    CentreOfView,       // centred on the view's cells, kept inside the inner range if it fits
    CentreOfInnerRange, // as a general Life program centres it on the bounded plane ":P104,86"
};

// The cell a general Life program numbers 0,0 on the bounded plane ":P104,86": 52 columns and 43
// rows into the inner range.
TBoardCell InnerRangeMiddle();

// The top-left cell for a pattern of that size; the view shows cells 1,1 to lastVisible.
TBoardCell DefaultTopLeft(int width, int height, TPlacement placement, TBoardCell lastVisible);

class TPlacementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The top-left cell of a pattern whose corner lies `position` from the cell InnerRangeMiddle, as
// "#CXRLE Pos=X,Y" puts it on the bounded plane. Throws TPlacementError when that is off the
// board, for a position of any size.
TBoardCell TopLeftAtPosition(const TRlePattern& pattern, TPatternCell position);

struct TPlacedPattern {
    TBoard Board;              // the living cells with age 1, everything else empty
    int LivingOnOuterRing = 0; // living cells that landed where nothing ever changes
};

// Throws TPlacementError when the pattern's rectangle does not lie wholly on the board.
TPlacedPattern PlacePattern(const TRlePattern& pattern, TBoardCell topLeft);

} // namespace quorvel
