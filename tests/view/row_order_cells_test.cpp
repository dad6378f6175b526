// The paints of a step held and painted in row order: each held cell once, in its last colour,
// top to bottom and left to right over the whole board, and nothing held afterwards.

#include "tests/view/recording_canvas.h"
#include "view/row_order_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvel {
namespace {

using testing::BrushCall;
using testing::FillCall;
using testing::TCanvasCall;
using testing::TRecordingCanvas;

TEST(RowOrderCells, PaintsEachHeldCellOnceInItsLastColourRowByRow) {
    constexpr TCellGeometry geometry{5, 0};
    auto cells = std::make_unique<TRowOrderCells>();
    // In X-major order as a step asks, with a cell asked twice and the board's four corners.
    cells->Hold(BoardMinX, BoardMaxY, clRed);
    cells->Hold(BoardMinX, BoardMinY, clBlack); // black is a colour like any other
    cells->Hold(2, 3, clSilver);
    cells->Hold(2, 3, clFuchsia);
    cells->Hold(70, 3, clBlue);
    cells->Hold(64, 3, clLime); // across the second word of the row's columns
    cells->Hold(BoardMaxX, BoardMinY, clWhite);
    cells->Hold(BoardMaxX, BoardMaxY, clNavy);

    TRecordingCanvas canvas(600, 500);
    cells->PaintInto(canvas, geometry);
    auto cell = [&](int x, int y, TColor colour) {
        const TRect r = geometry.CellRect(x, y);
        return std::vector<TCanvasCall>{BrushCall(colour),
                                        FillCall(r.Left, r.Top, r.Right, r.Bottom)};
    };
    std::vector<TCanvasCall> expected;
    for (const auto& calls :
         {cell(BoardMinX, BoardMinY, clBlack), cell(BoardMaxX, BoardMinY, clWhite),
          cell(2, 3, clFuchsia), cell(64, 3, clLime), cell(70, 3, clBlue),
          cell(BoardMinX, BoardMaxY, clRed), cell(BoardMaxX, BoardMaxY, clNavy)})
        expected.insert(expected.end(), calls.begin(), calls.end());
    EXPECT_EQ(canvas.Calls, expected);

    canvas.Calls.clear();
    cells->PaintInto(canvas, geometry);
    EXPECT_TRUE(canvas.Calls.empty()) << "painted cells are no longer held";
}

} // namespace
} // namespace quorvel
