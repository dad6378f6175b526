/*
 * Checks how pointer positions become board cells, status text and edits, with a canvas that
 * records calls in place of painting. The first two tests feed tables of coordinates straight to
 * the mapping functions. The fixture's tests go through Press and Move, which share one board,
 * canvas and drag mode: a press picks the mode and later movements follow it. Outcomes are
 * compared with a copy of the starting board and with the exact order of the recorded calls.
 */
#include "tests/view/recording_canvas.h"
#include "view/pointer_editing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace quorvel {
namespace {

using testing::BrushCall;
using testing::FillCall;
using testing::TCanvasCall;
using testing::TRecordingCanvas;

constexpr TColor Cell = clBlack;
constexpr TColor Background = clSilver;

// A coordinate maps to x / size + 1 in integer division. At size 5, -4 / 5 is 0 and gives column
// 1, while -5 / 5 is -1 and gives column 0, so column 1 covers -4 to 4. Rounding down instead
// would break the negative cases. The INT_MIN and INT_MAX case pins that the mapping itself does
// not clamp to the board.
TEST(CellUnderPointer, DividesTowardZeroSoThePixelsJustOutsideFallOnTheFirstColumnAndRow) {
    struct TCase {
        int Size, X, Y;
        TBoardCell Expected;
    };
    const TCase cases[] = {
        {5, 0, 0, {1, 1}},         {5, 4, 4, {1, 1}},
        {5, 5, 0, {2, 1}},         {5, 12, 7, {3, 2}},
        {5, -1, -4, {1, 1}},       {5, -5, -9, {0, 0}},
        {5, -30, -34, {-5, -5}},   {5, -35, 0, {-6, 1}},
        {5, 499, 409, {100, 82}},  {5, 500, 410, {101, 83}},
        {7, 20, 6, {3, 1}},        {7, -6, -6, {1, 1}},
        {7, -7, 13, {0, 2}},       {10, 9, 9, {1, 1}},
        {10, 10, 10, {2, 2}},      {10, -9, -10, {1, 0}},
        {10, 999, 819, {100, 82}}, {10, INT_MIN, INT_MAX, {-214748363, 214748365}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CellUnderPointer({c.Size, 0}, c.X, c.Y), c.Expected)
            << "size " << c.Size << " at (" << c.X << ", " << c.Y << ")";
    }
}

// The text shows the cell number less one: at size 5, x = -12 lies in column -1 and prints -2.
// Positions off the board are printed too, not clamped.
TEST(PointerStatusText, ShowsTheZeroBasedColumnAndRowWithTwoSpacesBeforeY) {
    struct TCase {
        int Size, X, Y;
        const char* Expected;
    };
    const TCase cases[] = {
        {5, 12, 7, "X = 2  Y = 1"},
        {5, 0, 0, "X = 0  Y = 0"},
        {5, -4, -1, "X = 0  Y = 0"},
        {5, -12, -40, "X = -2  Y = -8"},
        {7, 20, 700, "X = 2  Y = 100"},
        {10, 1234, -5, "X = 123  Y = 0"},
        {10, -100000, 99999, "X = -10000  Y = 9999"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PointerStatusText({c.Size, 0}, c.X, c.Y), c.Expected);
    }
}

class PointerEditing : public ::testing::Test {
protected:
    // The first flag is the left button, the second is Shift.
    static constexpr TShiftState NoButton{false, false};
    static constexpr TShiftState Left{true, false};
    static constexpr TShiftState LeftShift{true, true};

    // A press may change dragMode, and Move reads what it left there, so the order of these calls
    // within a test matters.
    void Press(int x, int y, TShiftState shift) {
        PointerPress(board, canvas, geometry, {x, y, shift}, Cell, Background, dragMode);
    }
    std::string Move(int x, int y, TShiftState shift) {
        return PointerMove(board, canvas, geometry, {x, y, shift}, Cell, Background, dragMode);
    }
    // One painted cell is two calls, brush colour before rectangle. The rectangle comes from the
    // current geometry, so a test that changes the cell size must do so before calling this.
    std::vector<TCanvasCall> Fill(int x, int y, TColor colour) const {
        const TRect r = geometry.CellRect(x, y);
        return {BrushCall(colour), FillCall(r.Left, r.Top, r.Right, r.Bottom)};
    }
    // The board as it was at the start with the given cells changed.
    TBoard Expect(std::initializer_list<std::pair<TBoardCell, std::int32_t>> changes) const {
        // Cells that are not listed must still equal the start, so a comparison with this board
        // also catches stray edits.
        TBoard expected = start;
        for (const auto& [cell, value] : changes) expected.Cells(cell.X, cell.Y) = value;
        return expected;
    }
    // Both boards get the value, so a prepared cell counts as part of the start and not as a
    // change.
    void SetCell(int x, int y, std::int32_t v) { board.Cells(x, y) = start.Cells(x, y) = v; }

    TCellGeometry geometry{5, 0};
    TBoard board, start;
    TRecordingCanvas canvas{300, 200};
    TDragMode dragMode = TDragMode::Put;
};

// Compares the whole cell storage, including columns left of the first visible one.
MATCHER_P(CellsAre, expected, "") {
    return arg.Cells.Data == expected.Cells.Data;
}

TEST_F(PointerEditing, PressOnAnEmptyCellPutsItAndOnALivingOneErasesIt) {
    SetCell(2, 1, 7);
    Press(4, 4, Left); // cell (1, 1), empty
    EXPECT_EQ(board.Cells(1, 1), 1);
    EXPECT_EQ(dragMode, TDragMode::Put);
    Press(5, 0, Left); // cell (2, 1), age 7
    EXPECT_THAT(board, CellsAre(Expect({{{1, 1}, 1}, {{2, 1}, 0}})));
    EXPECT_EQ(dragMode, TDragMode::Erase);

    std::vector<TCanvasCall> expected = Fill(1, 1, Cell);
    for (const auto& c : Fill(2, 1, Background)) expected.push_back(c);
    EXPECT_EQ(canvas.Calls, expected);
}

// The first press writes 1, the second finds that living cell and writes 0. Each paints once with
// two calls, hence four.
TEST_F(PointerEditing, ADoublePressPutsAndErasesAgainAndEndsInEraseMode) {
    Press(0, 0, Left);
    Press(0, 0, Left);
    EXPECT_THAT(board, CellsAre(start));
    EXPECT_EQ(dragMode, TDragMode::Erase);
    EXPECT_EQ(canvas.Calls.size(), 4u);
}

TEST_F(PointerEditing, PressesThatChangeNothing) {
    SetCell(3, 3, -1);
    Press(12, 12, Left);                // negative value: left alone, mode kept
    Press(2, 2, NoButton);              // another button with the left one up
    Press(2, 2, {false, true});         // Shift alone is no left button
    Press(-36, 2, Left);                // column -6, left of the board arrays
    Press(2, 415, Left);                // row 84, below them
    Press(505, 2, Left);                // column 102
    Press(INT_MIN, INT_MAX, LeftShift); // far away on both axes
    EXPECT_THAT(board, CellsAre(start));
    EXPECT_EQ(dragMode, TDragMode::Put);
    EXPECT_TRUE(canvas.Calls.empty());

    // Repeated from Erase, because starting only from Put could not tell a kept mode from one set
    // to Put.
    dragMode = TDragMode::Erase;
    Press(12, 12, Left);
    EXPECT_EQ(dragMode, TDragMode::Erase);
}

TEST_F(PointerEditing, APressWhileTheLeftButtonIsHeldActsLikeALeftPress) {
    Press(7, 7, Left); // the right button goes down; the state says left is held
    EXPECT_EQ(board.Cells(2, 2), 1);
}

TEST_F(PointerEditing, ADragBegunOnAnEmptyCellPutsEveryCellItPassesLivingOnesIncluded) {
    SetCell(3, 1, 9);
    Press(2, 2, Left);
    // Drops the press's own paint, so that only the calls made by the movements are compared.
    canvas.Calls.clear();
    EXPECT_EQ(Move(7, 2, Left), "X = 1  Y = 0");
    EXPECT_EQ(Move(12, 2, Left), "X = 2  Y = 0");
    // The living cell (3, 1) goes from 9 to 1: putting overwrites the age instead of skipping the
    // cell.
    EXPECT_THAT(board, CellsAre(Expect({{{1, 1}, 1}, {{2, 1}, 1}, {{3, 1}, 1}})));
    std::vector<TCanvasCall> expected = Fill(2, 1, Cell);
    for (const auto& c : Fill(3, 1, Cell)) expected.push_back(c);
    EXPECT_EQ(canvas.Calls, expected);
}

TEST_F(PointerEditing, ADragBegunOnALivingCellErasesEveryCellItPasses) {
    SetCell(1, 1, 4);
    SetCell(2, 1, 13);
    Press(2, 2, Left);
    Move(7, 2, Left);
    Move(12, 2, Left); // an empty cell: put, then erased again
    EXPECT_THAT(board, CellsAre(Expect({{{1, 1}, 0}, {{2, 1}, 0}})));
    std::vector<TCanvasCall> expected = Fill(1, 1, Background);
    // An erasing movement puts first and then erases, whatever the cell held, so even the living
    // cell (2, 1) is painted in Cell before Background. The press on (1, 1) erased directly and
    // painted once.
    for (int x : {2, 3}) {
        for (const auto& c : Fill(x, 1, Cell)) expected.push_back(c);
        for (const auto& c : Fill(x, 1, Background)) expected.push_back(c);
    }
    EXPECT_EQ(canvas.Calls, expected);
}

TEST_F(PointerEditing, ShiftMakesALeftDragEraseAfterAPressThatPut) {
    Press(2, 2, LeftShift);
    EXPECT_EQ(board.Cells(1, 1), 1);
    EXPECT_EQ(dragMode, TDragMode::Put);
    // Shift erases for this movement alone and leaves dragMode at Put, which is why the next
    // movement without it puts again.
    Move(3, 2, LeftShift);
    EXPECT_EQ(board.Cells(1, 1), 0);
    EXPECT_EQ(dragMode, TDragMode::Put);
    Move(8, 2, Left); // Shift released: puts again
    EXPECT_EQ(board.Cells(2, 1), 1);
}

TEST_F(PointerEditing, MovementsWithoutTheLeftButtonOnlyUpdateTheText) {
    SetCell(1, 1, 5);
    // Both modes are tried, since an Erase mode left by an earlier press must not act once the
    // button is up.
    for (TDragMode mode : {TDragMode::Put, TDragMode::Erase}) {
        dragMode = mode;
        EXPECT_EQ(Move(2, 2, NoButton), "X = 0  Y = 0");
        EXPECT_EQ(Move(7, 12, {false, true}), "X = 1  Y = 2");
    }
    EXPECT_THAT(board, CellsAre(start));
    EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(PointerEditing, ADragLeavingTheBoxEditsHiddenColumnsAndNothingBeyondTheArrays) {
    Press(2, 2, Left);
    EXPECT_EQ(Move(-4, 2, Left), "X = 0  Y = 0"); // fewer than S pixels left: still column 1
    EXPECT_EQ(Move(-5, 2, Left), "X = -1  Y = 0");
    EXPECT_EQ(Move(-30, 2, Left), "X = -6  Y = 0");
    // Only the reported positions are edited: the jump from x = -5 to x = -30 goes from column 0
    // to column -5 and leaves columns -1 to -4 alone.
    const TBoard reached = Expect({{{1, 1}, 1}, {{0, 1}, 1}, {{-5, 1}, 1}});
    EXPECT_THAT(board, CellsAre(reached));

    canvas.Calls.clear();
    // Here -35 / 5 + 1 is column -6, and y = 2000 below is row 401. Both lie outside the arrays,
    // so the text follows the pointer but nothing is written or painted.
    EXPECT_EQ(Move(-35, 2, Left), "X = -7  Y = 0");
    EXPECT_EQ(Move(2, 2000, LeftShift), "X = 0  Y = 400");
    EXPECT_EQ(Move(INT_MAX, INT_MIN, Left), "X = 429496729  Y = -429496729");
    EXPECT_THAT(board, CellsAre(reached));
    EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(PointerEditing, MappingFollowsTheCellSize) {
    for (const auto& [size, x, y, cell] :
         {std::tuple{7, 20, 6, TBoardCell{3, 1}}, std::tuple{10, -9, 99, TBoardCell{1, 10}},
          std::tuple{10, 1009, 829, TBoardCell{101, 83}}}) {
        geometry = {size, size == 10 ? 1 : 0};
        // Each size starts from the unedited board. dragMode needs no reset, as these presses find
        // an empty cell or miss the board.
        board = start;
        canvas.Calls.clear();
        Press(x, y, Left);
        const bool onBoard = OnBoard(cell.X, cell.Y);
        EXPECT_THAT(board, CellsAre(onBoard ? Expect({{cell, 1}}) : start)) << size;
        EXPECT_EQ(canvas.Calls, onBoard ? Fill(cell.X, cell.Y, Cell) : std::vector<TCanvasCall>{});
    }
}

} // namespace
} // namespace quorvel
