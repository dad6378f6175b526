#include "patterns/rle/pattern_placement.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace quorvel {
namespace {

// The first cell of a span of `size` cells centred on first..last, then moved as little as
// needed to lie inside the inner range where it fits there, else on the board.
int CentredStart(int size, int first, int last, int innerMin, int innerMax, int boardMin,
                 int boardMax) {
    const int start = first + ((last - first + 1) - size) / 2;
    if (size <= innerMax - innerMin + 1) return std::clamp(start, innerMin, innerMax - size + 1);
    return std::max(boardMin, std::min(start, boardMax - size + 1));
}

} // namespace

TBoardCell InnerRangeMiddle() {
    return {InnerMinX + InnerColumns / 2, InnerMinY + InnerRows / 2};
}

TBoardCell DefaultTopLeft(int width, int height, TPlacement placement, TBoardCell lastVisible) {
    if (placement == TPlacement::CentreOfInnerRange) {
        // A pattern starts half its size before the middle; one larger than the plane starts at
        // the plane's top-left corner.
        const TBoardCell middle = InnerRangeMiddle();
        return {width <= InnerColumns ? middle.X - width / 2 : InnerMinX,
                height <= InnerRows ? middle.Y - height / 2 : InnerMinY};
    }
    return {CentredStart(width, 1, lastVisible.X, InnerMinX, InnerMaxX, BoardMinX, BoardMaxX),
            CentredStart(height, 1, lastVisible.Y, InnerMinY, InnerMaxY, BoardMinY, BoardMaxY)};
}

TPlacedPattern PlacePattern(const TRlePattern& pattern, TBoardCell topLeft) {
    const std::int64_t right = std::int64_t{topLeft.X} + pattern.Width - 1;
    const std::int64_t bottom = std::int64_t{topLeft.Y} + pattern.Height - 1;
    if (topLeft.X < BoardMinX || topLeft.Y < BoardMinY || right > BoardMaxX || bottom > BoardMaxY)
        throw TPlacementError("the pattern, " + std::to_string(pattern.Width) + " x " +
                              std::to_string(pattern.Height) +
                              " cells, does not fit on the board at " + std::to_string(topLeft.X) +
                              "," + std::to_string(topLeft.Y) +
                              " (the board runs from -5,-5 to 100,82)");
    TPlacedPattern placed;
    for (const TPatternCell& cell : pattern.LivingCells) {
        const int x = topLeft.X + cell.X, y = topLeft.Y + cell.Y;
        placed.Board.Cells(x, y) = 1;
        if (!InInnerRange(x, y)) ++placed.LivingOnOuterRing;
    }
    return placed;
}

} // namespace quorvel
