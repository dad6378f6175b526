// The picture a run leaves in the window's image, painted the fast way (the request pass that
// visits only cells that may have requests, DrawCell's direct fills), the window's way (those
// requests held and painted in row order after each step) and the plain way (the reference step
// cell by cell, the brush and rectangle fill), step after step: every pixel and the touched area
// the same, for every cell size, with colour mode and born cells shown or not, the grid drawn and
// erased along the way.

#include "core/step.h"
#include "tests/support/boards.h"
#include "tests/support/reference_step.h"
#include "view/board_painting.h"
#include "view/pixel_surface.h"
#include "view/row_order_cells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// A paint box a little wider and taller than whole cells, so that cells are cut at its right
// and bottom edges, as in the window.
struct TPicture {
    explicit TPicture(const TCellGeometry& geometry)
        : Width(93 * geometry.CellSize + 3), Height(77 * geometry.CellSize + 2),
          Pixels(std::size_t(Width) * Height, PixelOf(clSilver)),
          Surface(Pixels.data(), Width, Height, Width) {}
    int Width, Height;
    std::vector<std::uint32_t> Pixels;
    TPixelSurface Surface;
};

// Paints each cell with `Draw`, the fast fill or the plain one, on its kind of surface.
template <class Surface, void (*Draw)(Surface&, const TCellGeometry&, int, int, TColor)>
class TDrawingSink final : public TCellPaintSink {
public:
    TDrawingSink(Surface& surface, const TCellGeometry& geometry)
        : surface_(surface), geometry_(geometry) {}
    void PaintCell(int x, int y, TColor colour) override {
        Draw(surface_, geometry_, x, y, colour);
    }

private:
    Surface& surface_;
    const TCellGeometry& geometry_;
};

using TFastSink = TDrawingSink<TPixelSurface, DrawCell>;
using TPlainSink = TDrawingSink<TCanvasSurface, PlainDrawCell>;

class THoldingSink final : public TCellPaintSink {
public:
    explicit THoldingSink(TRowOrderCells& cells) : cells_(cells) {}
    void PaintCell(int x, int y, TColor colour) override { cells_.Hold(x, y, colour); }

private:
    TRowOrderCells& cells_;
};

struct TRunCase {
    const char* What;
    TRuleSet Rules;
    bool ColourMode, ShowBorn;
};

class StepPicture : public ::testing::TestWithParam<TCellGeometry> {};

TEST_P(StepPicture, TheFastPathPaintsWhatThePlainOneDoes) {
    const TCellGeometry geometry = GetParam();
    TRuleSet bornOverDeath = StartRules; // a living cell with both marks is born again
    bornOverDeath.BirthNeighbours = 4;
    bornOverDeath.DeadAbove = 3;
    const TRunCase cases[] = {
        {"start rule", StartRules, false, false},
        {"start rule, colour mode, born shown", StartRules, true, true},
        {"busy rule, colour mode", testing::BusyRules, true, false},
        {"born over death, born shown", bornOverDeath, false, true},
    };
    for (const TRunCase& c : cases) {
        SCOPED_TRACE(c.What);
        TPicture fast(geometry), rowOrder(geometry), plain(geometry);
        TBoard fastBoard = testing::RandomSoup(0.35), rowOrderBoard = fastBoard,
               plainBoard = fastBoard;
        const TPaintSettings paint{c.ColourMode, c.ShowBorn, clBlack, clRed, clSilver};
        const std::int32_t birthCap = BirthCapFor(c.ShowBorn);
        const TAgePalette palette = StartAgePalette();
        std::int32_t fastGeneration = 1, rowOrderGeneration = 1, plainGeneration = 1;
        bool fastGrid = false, rowOrderGrid = false, plainGrid = false;
        TFastSink fastSink(fast.Surface, geometry);
        auto held = std::make_unique<TRowOrderCells>();
        THoldingSink holdingSink(*held);
        TPlainSink plainSink(plain.Surface, geometry);
        for (int step = 0; step < 300; ++step) {
            if (step % 100 == 40) { // the grid comes and goes, drawn the same way on all three
                ToggleGrid(fast.Surface, geometry, fastGrid, clGray, clBlack, clSilver);
                ToggleGrid(rowOrder.Surface, geometry, rowOrderGrid, clGray, clBlack, clSilver);
                ToggleGrid(plain.Surface, geometry, plainGrid, clGray, clBlack, clSilver);
            }
            StepWith(fastBoard, c.Rules, birthCap, paint, palette, fastGeneration, fastSink);
            StepWith(rowOrderBoard, c.Rules, birthCap, paint, palette, rowOrderGeneration,
                     holdingSink);
            held->PaintInto(rowOrder.Surface, geometry);
            ReferenceStep(plainBoard, c.Rules, birthCap, paint, palette, plainGeneration,
                          plainSink);
            const TRect plainDirty = plain.Surface.TakeDirty();
            ASSERT_EQ(fast.Surface.TakeDirty(), plainDirty) << "step " << step;
            ASSERT_EQ(rowOrder.Surface.TakeDirty(), plainDirty) << "step " << step;
            ASSERT_TRUE(fast.Pixels == plain.Pixels) << "step " << step;
            ASSERT_TRUE(rowOrder.Pixels == plain.Pixels) << "row order, step " << step;
        }
        EXPECT_EQ(fastBoard.Cells.Data, plainBoard.Cells.Data);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCellSize, StepPicture,
                         ::testing::Values(TCellGeometry{5, 0}, TCellGeometry{7, 0},
                                           TCellGeometry{10, 1}),
                         [](const auto& info) {
                             return "Size" + std::to_string(info.param.CellSize);
                         });

} // namespace
} // namespace quorvel
