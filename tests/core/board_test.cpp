/*
 * Pins down the board's memory layout, the limits of its coordinates and the colours given to
 * ages. Code that walks the raw cell array depends on the layout checked here, so the expected
 * offsets are written out as numbers.
 */
#include "core/age_palette.h"
#include "core/board.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorvel {
namespace {

// x runs from -5 to 100 and y from -5 to 82, so there are 106 * 88 = 9328 cells and the index is
// (x + 5) * 88 + (y + 5).
TEST(Board, StorageIsXMajorWithTheMarginsFirst) {
    EXPECT_EQ(BoardCellCount, 9328);
    EXPECT_EQ(BoardIndex(-5, -5), 0);
    EXPECT_EQ(BoardIndex(-5, 82), 87);
    EXPECT_EQ(BoardIndex(-4, -5), 88);
    EXPECT_EQ(BoardIndex(1, 1), 6 * 88 + 6);
    EXPECT_EQ(BoardIndex(100, 82), 9327);

    TBoard board;
    board.Cells(3, 7) = 5;
    EXPECT_EQ(board.Cells.Data[(3 + 5) * 88 + (7 + 5)], 5);
}

TEST(Board, InnerRangeLeavesOutTheOutermostColumnOrRowOnEachSide) {
    int inner = 0;
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y) inner += InInnerRange(x, y);
    EXPECT_EQ(inner, 104 * 86);
    EXPECT_FALSE(InInnerRange(-5, 10));
    EXPECT_FALSE(InInnerRange(50, 82));
    EXPECT_TRUE(InInnerRange(-4, -4));
    EXPECT_TRUE(InInnerRange(99, 81));
    EXPECT_FALSE(OnBoard(101, 0));
    EXPECT_FALSE(OnBoard(0, -6));
}

TEST(AgePalette, HoldsTheTwelveStartColoursAndAThirteenthForAge13AndAbove) {
    const TAgePalette palette = StartAgePalette();
    const TColor expected[] = {0x000000, 0x800000, 0x800080, 0x000080, 0x008000, 0xFF0000,
                               0xFFFF00, 0x008080, 0x0000FF, 0x808000, 0x00FFFF, 0xFF00FF};
    for (int age = 1; age <= 12; ++age) EXPECT_EQ(palette[age], expected[age - 1]) << age;

    EXPECT_EQ(palette[13], Age13Colour);
    EXPECT_NE(Age13Colour, clBlack) << "must show on the colour-mode background";
    for (TColor c : expected) EXPECT_NE(Age13Colour, c);
    // Any age above 13 must give the thirteenth colour, not read past the palette's end.
    EXPECT_EQ(palette[14], Age13Colour);
    EXPECT_EQ(palette[INT_MAX], Age13Colour);
}

} // namespace
} // namespace quorvel
