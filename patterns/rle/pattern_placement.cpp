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

namespace {

// Where the pattern goes, in 64 bits: a corner that cannot be a board cell must still be named.
void RefuseOffTheBoard(const TRlePattern& pattern, std::int64_t left, std::int64_t top) {
    const std::int64_t right = left + pattern.Width - 1, bottom = top + pattern.Height - 1;
    if (left < BoardMinX || top < BoardMinY || right > BoardMaxX || bottom > BoardMaxY)
        throw TPlacementError("the pattern, " + std::to_string(pattern.Width) + " x " +
                              std::to_string(pattern.Height) +
                              " cells, does not fit on the board at " + std::to_string(left) + "," +
                              std::to_string(top) + " (the board runs from -5,-5 to 100,82)");
}

} // namespace

TBoardCell TopLeftAtPosition(const TRlePattern& pattern, TPatternCell position) {
    const TBoardCell middle = InnerRangeMiddle();
    const std::int64_t left = std::int64_t{middle.X} + position.X;
    const std::int64_t top = std::int64_t{middle.Y} + position.Y;
    RefuseOffTheBoard(pattern, left, top);
    return {static_cast<int>(left), static_cast<int>(top)};
}

TPlacedPattern PlacePattern(const TRlePattern& pattern, TBoardCell topLeft) {
    RefuseOffTheBoard(pattern, topLeft.X, topLeft.Y);
    TPlacedPattern placed;
    for (const TPatternCell& cell : pattern.LivingCells) {
        const int x = topLeft.X + cell.X, y = topLeft.Y + cell.Y;
        placed.Board.Cells(x, y) = 1;
        if (!InInnerRange(x, y)) ++placed.LivingOnOuterRing;
    }
    return placed;
}

} // namespace quorvel
