/*
 * Tests cell and grid painting in two ways. The first tests draw on a recording canvas and compare
 * the exact calls, so order, colours and coordinates beyond the canvas all count. The BoardPicture
 * tests draw on a real pixel buffer and compare each pixel with a description computed separately
 * from the board and the geometry. The grid flag links the two painting functions: ToggleGrid
 * flips it, while RepaintBoard reads it and leaves it as it was.
 */
#include "tests/view/recording_canvas.h"
#include "view/board_painting.h"
#include "view/pixel_surface.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::BrushCall;
using testing::FillCall;
using testing::LineCall;
using testing::MoveCall;
using testing::PenCall;
using testing::PenWidthCall;
using testing::TCanvasCall;
using testing::TRecordingCanvas;

// These three and the panel's navy must stay different from each other, or a wrong colour would
// pass unnoticed.
constexpr TColor Grid = clGray;
constexpr TColor Cell = clBlack;
constexpr TColor Background = clSilver;

// A cell spans (x - 1) * size + 1 + gap up to, not including, x * size - gap. Size 10, gap 1,
// column 3 gives 22 to 29; size 5, column -5 gives -29 to -25, so margin cells get negative
// rectangles, unclipped.
TEST(DrawCell, SetsTheBrushThenFillsTheCellsRectangle) {
    TRecordingCanvas canvas(100, 100);
    DrawCell(canvas, {10, 1}, 3, 2, clRed);
    DrawCell(canvas, {5, 0}, -5, 82, clBlue);
    EXPECT_EQ(canvas.Calls,
              (std::vector<TCanvasCall>{BrushCall(clRed), FillCall(22, 12, 29, 19),
                                        BrushCall(clBlue), FillCall(-29, 406, -25, 410)}));
}

// Lines that a sequence of MoveTo/LineTo draws, as (from, to) pairs with the pen colour.
struct TSegment {
    TColor Pen;
    std::int64_t X0, Y0, X1, Y1;
    auto operator<=>(const TSegment&) const = default;
};

// Replays the calls with a current pen and position. A line is stored before the position moves to
// its end, since it starts at the old one. The multiset drops drawing order but still counts a
// line drawn twice.
std::multiset<TSegment> Segments(const std::vector<TCanvasCall>& calls) {
    std::multiset<TSegment> segments;
    TColor pen = 0;
    std::int64_t x = 0, y = 0;
    for (const TCanvasCall& c : calls) {
        if (c.Kind == TCanvasCall::Pen) pen = TColor(c.A);
        if (c.Kind == TCanvasCall::Line) segments.insert({pen, x, y, c.A, c.B});
        if (c.Kind == TCanvasCall::Line || c.Kind == TCanvasCall::Move) x = c.A, y = c.B;
    }
    return segments;
}

// Horizontal lines across the full width at 0, spacing, 2 * spacing, ... (width of them) and
// vertical lines down the full height (height of them).
std::multiset<TSegment> GridSegments(TColor pen, int width, int height, int spacing) {
    // The counts are crosswise: there are as many horizontal lines as the width has pixels, so
    // most lie below the canvas. With width 23 and spacing 5 the last is at y = 110.
    std::multiset<TSegment> segments;
    for (int i = 0; i < width; ++i) segments.insert({pen, 0, i * spacing, width, i * spacing});
    for (int i = 0; i < height; ++i) segments.insert({pen, i * spacing, 0, i * spacing, height});
    return segments;
}

TEST(ToggleGrid, DrawsMinorLinesInGridColourThenMajorLinesInCellColourAndChecksTheFlag) {
    constexpr int w = 23, h = 14, s = 5;
    TRecordingCanvas canvas(w, h);
    bool gridShown = false;
    ToggleGrid(canvas, {s, 0}, gridShown, Grid, Cell, Background);
    EXPECT_TRUE(gridShown);

    const auto& calls = canvas.Calls;
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(std::vector<TCanvasCall>(calls.begin(), calls.begin() + 8),
              (std::vector<TCanvasCall>{MoveCall(0, 0), PenCall(Grid), PenWidthCall(1),
                                        LineCall(w, 0), MoveCall(0, s), LineCall(w, s),
                                        MoveCall(0, 2 * s), LineCall(w, 2 * s)}));
    // After each line the position moves on to the start of the next, so one move is left over
    // after the last major line, here to x = 5 * 14 * 5 = 350.
    EXPECT_EQ(calls.back(), MoveCall(5 * h * s, 0));

    int lines = 0, pens = 0, widths = 0;
    for (const TCanvasCall& c : calls) {
        lines += c.Kind == TCanvasCall::Line;
        pens += c.Kind == TCanvasCall::Pen;
        widths += c.Kind == TCanvasCall::PenWidth;
        EXPECT_NE(c.Kind, TCanvasCall::Fill);
        EXPECT_NE(c.Kind, TCanvasCall::Brush);
    }
    // One minor and one major pass, each of 23 + 14 lines, make 74. The pen colour changes between
    // the passes, but the width is set only once.
    EXPECT_EQ(lines, 2 * (w + h));
    EXPECT_EQ(pens, 2);
    EXPECT_EQ(widths, 1);

    std::multiset<TSegment> expected = GridSegments(Grid, w, h, s);
    // Merging multisets keeps equal entries, so where a major line lies on a minor one both are
    // expected.
    expected.merge(GridSegments(Cell, w, h, 5 * s));
    EXPECT_EQ(Segments(calls), expected);
}

TEST(ToggleGrid, ErasesTheSameLinesInBackgroundColourAndUnchecksTheFlag) {
    constexpr int w = 31, h = 9, s = 7;
    TRecordingCanvas canvas(w, h);
    bool gridShown = true;
    ToggleGrid(canvas, {s, 0}, gridShown, Grid, Cell, Background);
    EXPECT_FALSE(gridShown);

    // Both passes now use one colour, so a line at a multiple of 35 is expected twice; a single
    // erasing pass would fail here.
    std::multiset<TSegment> expected = GridSegments(Background, w, h, s);
    expected.merge(GridSegments(Background, w, h, 5 * s));
    EXPECT_EQ(Segments(canvas.Calls), expected);
}

class RepaintBoardCalls : public ::testing::Test {
protected:
    // Covers both corners of the board, a margin row and a negative value: any value but zero has
    // to paint as a living cell.
    RepaintBoardCalls() {
        board.Cells(-5, -5) = 1;
        board.Cells(3, 4) = -1;
        board.Cells(100, 82) = 13;
        board.Cells(50, 0) = 7;
    }
    static constexpr int W = 40, H = 25;
    static constexpr TCellGeometry Geometry{7, 0};
    TBoard board;
    TRecordingCanvas canvas{W, H};
};

TEST_F(RepaintBoardCalls, PaintsEveryCellColumnByColumnInCellOrBackgroundColour) {
    bool gridShown = false;
    RepaintBoard(canvas, Geometry, board, gridShown, Grid, Cell, Background);
    EXPECT_FALSE(gridShown);

    ASSERT_EQ(canvas.Calls.size(), 2u * BoardCellCount);
    for (int i = 0; i < BoardCellCount; ++i) {
        // Rows run fastest, the same order as BoardIndex. Each cell takes two calls, brush at 2 *
        // i and fill at 2 * i + 1, even when the colour stays the same or the cell lies outside
        // the small canvas.
        const int x = BoardMinX + i / BoardRows;
        const int y = BoardMinY + i % BoardRows;
        const TRect r = Geometry.CellRect(x, y);
        ASSERT_EQ(canvas.Calls[2 * i], BrushCall(board.Cells(x, y) != 0 ? Cell : Background))
            << "cell (" << x << ", " << y << ")";
        ASSERT_EQ(canvas.Calls[2 * i + 1], FillCall(r.Left, r.Top, r.Right, r.Bottom));
    }
    EXPECT_EQ(canvas.Calls[0], BrushCall(Cell));
    EXPECT_EQ(canvas.Calls[1], FillCall(-41, -41, -35, -35));
    EXPECT_EQ(canvas.Calls[2 * BoardIndex(3, 4)], BrushCall(Cell));
    EXPECT_EQ(canvas.Calls[2 * BoardIndex(3, 5)], BrushCall(Background));
    EXPECT_EQ(canvas.Calls.back(), FillCall(694, 568, 700, 574));
}

TEST_F(RepaintBoardCalls, DrawsAShownGridAgainInItsColoursAndKeepsItShown) {
    bool gridShown = true;
    RepaintBoard(canvas, Geometry, board, gridShown, Grid, Cell, Background);
    EXPECT_TRUE(gridShown);

    TRecordingCanvas fresh(W, H);
    // Starting from a hidden grid makes this toggle draw, not erase. The repaint must end with
    // just these calls, with no erasing pass before them.
    bool freshGrid = false;
    ToggleGrid(fresh, Geometry, freshGrid, Grid, Cell, Background);
    ASSERT_EQ(canvas.Calls.size(), 2u * BoardCellCount + fresh.Calls.size());
    EXPECT_EQ(
        std::vector<TCanvasCall>(canvas.Calls.begin() + 2 * BoardCellCount, canvas.Calls.end()),
        fresh.Calls);
}

// The pictures on real pixels, against a per-pixel description of what the board should show.
class BoardPicture : public ::testing::TestWithParam<TCellGeometry> {
protected:
    static constexpr TColor Panel = clNavy; // what the board panel left before any painting

    // The extra 13 and 9 pixels leave a strip beyond the last column and row, where fills must not
    // reach. The fixed seed gives the same board on every run.
    BoardPicture()
        : Geometry(GetParam()), W(BoardMaxX * Geometry.CellSize + 13),
          H(BoardMaxY * Geometry.CellSize + 9), Pixels(std::size_t(W) * H, PixelOf(Panel)),
          Surface(Pixels.data(), W, H, W) {
        // Living cells everywhere, margins included, and values only a file can bring.
        std::mt19937 random(7);
        for (auto& v : board.Cells.Data) v = random() % 3 == 0 ? int(random() % 14) : 0;
        board.Cells(2, 2) = -1;
        board.Cells(3, 2) = 200;
        board.Cells(1, 1) = 0;
    }

    // Cell colours from the board; fills leave the gap and the grid pixels alone.
    TColor CellPixel(int x, int y) const {
        // For size 10 and gap 1, x = 12 is column 2 with dx = 2, the first filled pixel; dx runs
        // to 8. The range check comes before the board is read, as pixels in the outer strip give
        // columns past BoardMaxX.
        const int s = Geometry.CellSize, g = Geometry.CellGap;
        const int column = x / s + 1, row = y / s + 1;
        const int dx = x % s, dy = y % s;
        const bool filled = dx >= 1 + g && dx < s - g && dy >= 1 + g && dy < s - g;
        if (!filled || column > BoardMaxX || row > BoardMaxY) return Panel;
        return board.Cells(column, row) != 0 ? Cell : Background;
    }
    bool OnLine(int x, int y, int spacing) const { return x % spacing == 0 || y % spacing == 0; }

    // Counts the pixels that differ from `expected(x, y)` and names the first.
    template <class Expected> std::string Mismatches(Expected expected) const {
        int count = 0;
        std::string first;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const TColor want = expected(x, y);
                const TColor got = ColourOfPixel(Pixels[std::size_t(y) * W + x]);
                // The count grows only on a mismatch, because && skips its right side when the
                // colours agree.
                if (got != want && count++ == 0) {
                    first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
    }

    // Keep this order: members are initialised as declared, and W, H, Pixels and Surface each use
    // earlier ones. Surface paints through a pointer into Pixels, so the vector must not be
    // resized.
    TCellGeometry Geometry;
    int W, H;
    std::vector<std::uint32_t> Pixels;
    TPixelSurface Surface;
    TBoard board;
};

TEST_P(BoardPicture, RepaintShowsEveryNonZeroCellInCellColourAndNoMarginCell) {
    bool gridShown = false;
    RepaintBoard(Surface, Geometry, board, gridShown, Grid, Cell, Background);
    EXPECT_EQ(Mismatches([&](int x, int y) { return CellPixel(x, y); }), "");

    const int s = Geometry.CellSize, g = Geometry.CellGap;
    EXPECT_EQ(ColourOfPixel(Pixels[std::size_t(s + 1 + g) * W + s + 1 + g]), Cell)
        << "the value -1 of cell (2, 2) shows as a living cell";
}

TEST_P(BoardPicture, AShownGridHasMajorLinesInCellColourAndMinorLinesInGridColour) {
    bool gridShown = false;
    // Cell fills never touch line pixels, so this red and blue can only disappear if the repaint
    // draws the grid again.
    ToggleGrid(Surface, Geometry, gridShown, clRed, clBlue, clYellow); // colours since changed
    RepaintBoard(Surface, Geometry, board, gridShown, Grid, Cell, Background);
    EXPECT_TRUE(gridShown);

    const int s = Geometry.CellSize;
    EXPECT_EQ(Mismatches([&](int x, int y) {
                  // Major lines are tested first because each multiple of 5 * s is also a multiple
                  // of s.
                  if (OnLine(x, y, 5 * s)) return Cell;
                  if (OnLine(x, y, s)) return Grid;
                  return CellPixel(x, y);
              }),
              "");
}

TEST_P(BoardPicture, TwoTogglesLeaveEveryLinePixelInBackgroundColour) {
    bool gridShown = false;
    RepaintBoard(Surface, Geometry, board, gridShown, Grid, Cell, Background);
    ToggleGrid(Surface, Geometry, gridShown, Grid, Cell, Background);
    ToggleGrid(Surface, Geometry, gridShown, Grid, Cell, Background);
    EXPECT_FALSE(gridShown);

    const int s = Geometry.CellSize;
    // Hiding the grid does not bring back what was under it: line pixels end in the background
    // colour, while gap pixels beside them keep the panel's navy.
    EXPECT_EQ(
        Mismatches([&](int x, int y) { return OnLine(x, y, s) ? Background : CellPixel(x, y); }),
        "");
}

// The rectangle of column or row 0 ends at -gap, so it is clipped away entirely. Clearing the
// board first means that any pixel in the cell colour must come from a margin cell.
TEST_P(BoardPicture, CellsLeftOfOrAboveTheFirstColumnAndRowNeverShow) {
    board.Cells.Fill(0);
    for (int x = BoardMinX; x <= BoardMaxX; ++x) {
        for (int y = BoardMinY; y <= BoardMaxY; ++y) {
            if (x <= 0 || y <= 0) board.Cells(x, y) = 1;
        }
    }
    bool gridShown = false;
    RepaintBoard(Surface, Geometry, board, gridShown, Grid, Cell, Background);
    for (std::uint32_t p : Pixels) ASSERT_NE(p, PixelOf(Cell));
}

INSTANTIATE_TEST_SUITE_P(AllSizes, BoardPicture,
                         ::testing::Values(TCellGeometry{5, 0}, TCellGeometry{7, 0},
                                           TCellGeometry{10, 1}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, so a second geometry
                             // with the same cell size would need its gap in the name too.
                             return "Size" + std::to_string(info.param.CellSize);
                         });

} // namespace
} // namespace quorvel
