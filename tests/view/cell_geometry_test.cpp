/*
 * Checks the arithmetic that ties screen width, cell size and pixels together: which geometry a
 * screen width selects, how many whole cells fit a paint box, and which pixels a cell's fill
 * covers. The last is measured by painting through DrawCell into a small buffer, so rectangle and
 * surface are tested together.
 */
#include "view/board_painting.h"
#include "view/cell_geometry.h"
#include "view/pixel_surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

TEST(CellGeometry, OnlyTheExactWidths800And1024ChangeTheDefault) {
    struct TCase {
        int ScreenWidth;
        TCellGeometry Expected;
    };
    // Widths next to 800 and 1024, and larger ones too, must fall back to size 5, so a range
    // comparison in place of equality would fail.
    for (const TCase& c :
         {TCase{800, {7, 0}}, TCase{1024, {10, 1}}, TCase{1280, {5, 0}}, TCase{640, {5, 0}},
          TCase{801, {5, 0}}, TCase{1023, {5, 0}}, TCase{1152, {5, 0}}, TCase{0, {5, 0}}}) {
        EXPECT_EQ(CellGeometryForScreenWidth(c.ScreenWidth), c.Expected) << c.ScreenWidth;
    }
}

// The last whole cell's square ends inside the paint box; the next one's does not.
TEST(CellGeometry, TheLastWholeCellIsTheLastWhoseSquareFits) {
    struct TCase {
        TCellGeometry Geometry;
        int Width, Height;
        TBoardCell Expected;
    };
    // Cell X's square ends at X * size, so the result is the extent divided by the size, rounded
    // down: 460 / 5 = 92, but 459 / 5 = 91. A 9-pixel box with size 10 gives 0, meaning no cell
    // fits.
    const TCase cases[] = {
        {{5, 0}, 461, 381, {92, 76}},  {{5, 0}, 460, 380, {92, 76}},  {{5, 0}, 459, 379, {91, 75}},
        {{7, 0}, 700, 574, {100, 82}}, {{10, 1}, 855, 700, {85, 70}}, {{10, 1}, 9, 9, {0, 0}},
    };
    for (const TCase& c : cases) {
        const TBoardCell last = LastWholeCell(c.Geometry, c.Width, c.Height);
        EXPECT_EQ(last, c.Expected) << c.Width << " x " << c.Height;
        const int s = c.Geometry.CellSize;
        EXPECT_LE(last.X * s, c.Width);
        EXPECT_GT((last.X + 1) * s, c.Width);
        EXPECT_LE(last.Y * s, c.Height);
        EXPECT_GT((last.Y + 1) * s, c.Height);
    }
}

// Paints one cell on a surface of background pixels and reads back which pixels it covered.
TEST(CellGeometry, FillsKeepClearOfTheGridLinesAndTheGap) {
    struct TCase {
        TCellGeometry Geometry;
        int CellX, CellY;
        int First, Last; // covered pixels, inclusive, on both axes relative to the cell's grid
    };
    const TCase cases[] = {
        {{5, 0}, 1, 1, 1, 4},   {{5, 0}, 2, 1, 6, 9},    {{10, 1}, 1, 1, 2, 8},
        {{7, 0}, 3, 1, 15, 20}, {{10, 1}, 2, 3, 12, 18}, {{7, 0}, 1, 2, 1, 6},
    };
    constexpr int size = 40;
    constexpr std::uint32_t untouched = 0xFF123456;
    for (const TCase& c : cases) {
        std::vector<std::uint32_t> pixels(size * size, untouched);
        TPixelSurface surface(pixels.data(), size, size, size);
        DrawCell(surface, c.Geometry, c.CellX, c.CellY, clRed);

        const int s = c.Geometry.CellSize;
        // First and Last are x positions; rows are the same span shifted by the difference between
        // row and column. Cell (2, 3) of size 10 covers x 12 to 18 and y 22 to 28. New cases must
        // stay below 40 on both axes.
        const int rowFirst = c.First + (c.CellY - c.CellX) * s;
        const int rowLast = c.Last + (c.CellY - c.CellX) * s;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool inside = x >= c.First && x <= c.Last && y >= rowFirst && y <= rowLast;
                ASSERT_EQ(pixels[y * size + x], inside ? PixelOf(clRed) : untouched)
                    << "size " << s << " cell (" << c.CellX << ", " << c.CellY << ") pixel (" << x
                    << ", " << y << ")";
            }
        }
    }
}

} // namespace
} // namespace quorvel
