/*
 * Checks that clearing a board zeroes the cells and both kinds of marks, outer ring included, and
 * asks for one background paint per cell in storage order, whatever the cells held before.
 */
#include "core/clear_board.h"
#include "tests/support/recording_sink.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::TRecordingSink;

TEST(ClearBoard, ZeroesEverythingAndPaintsEveryCellInBoardOrder) {
    TBoard board;
    board.Cells(-5, -5) = 3;
    board.Cells(100, 82) = -7;
    board.Cells(10, 10) = 13;
    board.BornMarks(4, 4) = 1;
    board.DyingMarks(5, 5) = 1;

    TRecordingSink sink;
    ClearBoard(board, clSilver, sink);

    // The size is asserted first because the loop below indexes Requests once for each cell; a
    // shorter list would be read past its end.
    ASSERT_EQ(sink.Requests.size(), 9328u);
    int i = 0;
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y, ++i)
            ASSERT_EQ(sink.Requests[i], (testing::TPaintRequest{x, y, clSilver}));
    for (int k = 0; k < BoardCellCount; ++k) {
        ASSERT_EQ(board.Cells.Data[k], 0);
        ASSERT_EQ(board.BornMarks.Data[k], 0);
        ASSERT_EQ(board.DyingMarks.Data[k], 0);
    }
}

TEST(ClearBoard, PaintsAnAlreadyEmptyBoardAllTheSame) {
    TBoard board;
    TRecordingSink sink;
    ClearBoard(board, clBlack, sink);
    EXPECT_EQ(sink.Requests.size(), 9328u);
    EXPECT_EQ(sink.Requests.front(), (testing::TPaintRequest{-5, -5, clBlack}));
    EXPECT_EQ(sink.Requests.back(), (testing::TPaintRequest{100, 82, clBlack}));
}

} // namespace
} // namespace quorvel
