#include "view/pixel_surface.h"

#include "view/cell_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// The same drawing rules pixel by pixel, with no clipping arithmetic and no fast paths: every
// pixel is bounds-checked on its own. Only for coordinates near the surface.
class TReferenceSurface final : public TCanvasSurface {
public:
    TReferenceSurface(int width, int height, std::uint32_t fill)
        : Pixels(std::size_t(width) * height, fill), W(width), H(height) {}

    void SetBrushColour(TColor c) override { Brush = PixelOf(c); }
    void FillRect(int l, int t, int r, int b) override {
        for (int y = t; y < b; ++y) {
            for (int x = l; x < r; ++x) Set(x, y, Brush);
        }
    }
    void SetPenColour(TColor c) override { Pen = PixelOf(c); }
    void SetPenWidth(int w) override { PenWidth = w < 1 ? 1 : w; }
    void MoveTo(int x, int y) override { X = x, Y = y; }
    // Step k of n = max(|dx|, |dy|) lies k along the major axis and round(k * m / n), halves
    // away from the start, along the minor one; each step draws the pen square around it.
    void LineTo(int x1, int y1) override {
        const std::int64_t dx = x1 - X, dy = y1 - Y;
        const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
        for (std::int64_t k = 0; k < n; ++k) {
            const std::int64_t px = X + Along(k, dx, n), py = Y + Along(k, dy, n);
            const int before = (PenWidth - 1) / 2;
            for (int i = -before; i < PenWidth - before; ++i) {
                for (int j = -before; j < PenWidth - before; ++j) Set(px + i, py + j, Pen);
            }
        }
        X = x1, Y = y1;
    }
    int Width() const override { return W; }
    int Height() const override { return H; }

    std::vector<std::uint32_t> Pixels;
    TRect Written; // every pixel set, also to the colour it had

private:
    static std::int64_t Along(std::int64_t k, std::int64_t d, std::int64_t n) {
        const std::int64_t q = (2 * k * std::llabs(d) + n) / (2 * n);
        return d < 0 ? -q : q;
    }
    void Set(std::int64_t x, std::int64_t y, std::uint32_t p) {
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        Pixels[std::size_t(y * W + x)] = p;
        Written = Union(Written, {int(x), int(y), int(x) + 1, int(y) + 1});
    }

    int W, H;
    std::uint32_t Brush = 0, Pen = 0;
    int PenWidth = 1, X = 0, Y = 0;
};

constexpr std::uint32_t Blank = 0xFF010203;
constexpr std::uint32_t Guard = 0xFFDEAD00;

// A surface attached to the inside of a larger buffer: a guard frame around it, and a stride
// longer than the width, shows any write beyond the surface.
class PixelSurface : public ::testing::Test {
protected:
    static constexpr int W = 23, H = 13, Margin = 4, Stride = W + 2 * Margin + 3;

    PixelSurface() : Buffer(std::size_t(Stride) * (H + 2 * Margin), Guard) {
        FillBlank();
        Surface.Attach(&At(0, 0), W, H, Stride);
    }
    // Every pixel of the surface blank, written into the buffer directly, not through the surface.
    void FillBlank() {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) At(x, y) = Blank;
        }
    }
    std::uint32_t& At(int x, int y) {
        return Buffer[std::size_t(y + Margin) * Stride + std::size_t(x + Margin)];
    }
    void ExpectGuardsIntact() {
        int damaged = 0;
        for (int y = -Margin; y < H + Margin; ++y) {
            for (int x = -Margin; x < Stride - Margin; ++x) {
                const bool inside = x >= 0 && x < W && y >= 0 && y < H;
                damaged += !inside && At(x, y) != Guard;
            }
        }
        EXPECT_EQ(damaged, 0) << "pixels written outside the surface";
    }
    void ExpectSameAs(const TReferenceSurface& reference) {
        int differ = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) differ += At(x, y) != reference.Pixels[y * W + x];
        }
        EXPECT_EQ(differ, 0) << "pixels differ from the reference";
        ExpectGuardsIntact();
    }

    std::vector<std::uint32_t> Buffer;
    TPixelSurface Surface;
};

TEST(PixelFormat, ColoursTurnFromBgrIntoOpaqueRgb) {
    EXPECT_EQ(PixelOf(MakeColour(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(PixelOf(clRed), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(clNavy), 0xFF000080u);
    EXPECT_EQ(PixelOf(0xAA00FF00), 0xFF00FF00u) << "the unused top byte is dropped";
    EXPECT_EQ(ColourOfPixel(0xFF123456u), MakeColour(0x12, 0x34, 0x56));
}

TEST_F(PixelSurface, LinesLeaveOutTheirEndPointAndMoveTheCurrentPosition) {
    Surface.SetPenColour(clRed);
    Surface.SetPenWidth(1);
    Surface.MoveTo(2, 1);
    Surface.LineTo(6, 1); // (2..5, 1)
    Surface.LineTo(6, 4); // (6, 1..3)
    Surface.LineTo(3, 4); // (6..4, 4)
    Surface.LineTo(3, 4); // nothing
    Surface.LineTo(3, 2); // (3, 4..3)
    Surface.MoveTo(10, 0);
    Surface.LineTo(14, 2); // (10, 0), (11, 1), (12, 1), (13, 2)

    std::vector<std::string> picture(H, std::string(W, '.'));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (At(x, y) == PixelOf(clRed)) picture[y][x] = '#';
        }
    }
    std::vector<std::string> expected = {
        "..........#............", //
        "..#####....##..........", //
        "......#......#.........", //
        "...#..#................", //
        "...####................", //
    };
    expected.resize(H, std::string(W, '.'));
    EXPECT_EQ(picture, expected);
}

TEST_F(PixelSurface, ClipsFillsAndLinesAtAllFourEdges) {
    TReferenceSurface reference(W, H, Blank);
    for (TCanvasSurface* s :
         {static_cast<TCanvasSurface*>(&Surface), static_cast<TCanvasSurface*>(&reference)}) {
        s->SetBrushColour(clRed);
        s->FillRect(-3, 2, 4, 5);          // left edge
        s->FillRect(W - 2, 3, W + 5, 6);   // right edge
        s->FillRect(8, -4, 11, 2);         // top edge
        s->FillRect(12, H - 1, 15, H + 9); // bottom edge
        s->FillRect(-9, -9, -1, H + 9);    // wholly outside
        s->FillRect(6, 6, 4, 9);           // empty
        s->SetPenColour(clBlue);
        s->SetPenWidth(3);
        s->MoveTo(-10, 0); // the pen square reaches one row above the top
        s->LineTo(W + 10, 0);
        s->MoveTo(5, H); // below the bottom, but the square reaches the last row
        s->LineTo(5, H + 20);
        s->MoveTo(W + 1, 7);
        s->LineTo(W + 1, -30);
        s->SetPenWidth(1);
        s->MoveTo(-7, -5); // through two corners
        s->LineTo(W + 7, H + 9);
        s->MoveTo(W + 3, -2);
        s->LineTo(-4, H + 2);
    }
    ExpectSameAs(reference);
}

TEST_F(PixelSurface, ExtremeCoordinatesAreClippedWithoutOverflow) {
    Surface.SetBrushColour(clRed);
    Surface.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) ASSERT_EQ(At(x, y), PixelOf(clRed));
    }
    Surface.FillRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN); // empty

    Surface.SetPenColour(clBlue);
    Surface.SetPenWidth(4);
    Surface.MoveTo(INT_MIN, 3);
    Surface.LineTo(INT_MAX, 3);
    Surface.MoveTo(INT_MAX, INT_MAX);
    Surface.LineTo(INT_MAX, INT_MIN);
    Surface.SetPenWidth(1);
    // A diagonal 4 billion pixels long costs only its visible part.
    Surface.MoveTo(-2'000'000'000, -2'000'000'000);
    Surface.LineTo(2'000'000'000, 2'000'000'000);
    Surface.MoveTo(-2'000'000'000, 2'000'000'010);
    Surface.LineTo(2'000'000'010, -2'000'000'000); // the pixels with x + y = 10

    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool band = y >= 2 && y < 6; // width 4: one row before, two after
            const bool blue = band || x == y || x + y == 10;
            ASSERT_EQ(At(x, y), PixelOf(blue ? clBlue : clRed)) << x << ", " << y;
        }
    }
    ExpectGuardsIntact();
}

TEST_F(PixelSurface, MatchesThePerPixelReferenceOnRandomFillsAndLines) {
    TReferenceSurface reference(W, H, Blank);
    std::mt19937 random(2024);
    auto coordinate = [&](int extent) { return int(random() % (extent + 24)) - 12; };
    for (int i = 0; i < 400; ++i) {
        const TColor colour = random() & 0xFFFFFF;
        const int op = int(random() % 5);
        const int x0 = coordinate(W), y0 = coordinate(H);
        int x1 = coordinate(W), y1 = coordinate(H);
        if (op == 2) y1 = y0;                   // horizontal
        if (op == 3) x1 = x0;                   // vertical
        const int penWidth = int(random() % 4); // 0 draws like 1
        for (TCanvasSurface* s :
             {static_cast<TCanvasSurface*>(&Surface), static_cast<TCanvasSurface*>(&reference)}) {
            if (op == 0) {
                s->SetBrushColour(colour);
                s->FillRect(x0, y0, x1, y1);
            } else {
                s->SetPenColour(colour);
                s->SetPenWidth(penWidth);
                if (op != 4) s->MoveTo(x0, y0); // op 4 goes on from the current position
                s->LineTo(x1, y1);
            }
        }
        if (i % 50 == 49) {
            SCOPED_TRACE(i);
            ExpectSameAs(reference);
            EXPECT_EQ(Surface.TakeDirty(), reference.Written);
            reference.Written = {};
        }
    }
}

// The window's three cell geometries and one the fast path does not know.
constexpr TCellGeometry CellGeometries[] = {{5, 0}, {7, 0}, {10, 1}, {6, 2}};

// A cell filled directly, for each of the window's cell sizes and one the fast path does not
// know, against the brush and rectangle fill of the per-pixel reference: cells inside, cut at
// every edge and wholly outside; the same pixels, dirty rectangle and brush afterwards.
TEST_F(PixelSurface, FillCellPaintsWhatTheBrushAndCellRectangleWould) {
    for (const TCellGeometry geometry : CellGeometries) {
        SCOPED_TRACE(geometry.CellSize);
        TReferenceSurface reference(W, H, Blank);
        FillBlank();
        Surface.TakeDirty();
        std::mt19937 random(geometry.CellSize);
        for (int i = 0; i < 300; ++i) {
            const TColor colour = random() & 0xFFFFFF;
            const int x = int(random() % (W / geometry.CellSize + 4)) - 1;
            const int y = int(random() % (H / geometry.CellSize + 4)) - 1;
            Surface.FillCell(geometry, x, y, colour);
            reference.SetBrushColour(colour);
            const TRect r = geometry.CellRect(x, y);
            reference.FillRect(r.Left, r.Top, r.Right, r.Bottom);
        }
        Surface.FillRect(0, 0, 1, 1); // in the brush the last cell left
        reference.FillRect(0, 0, 1, 1);
        ExpectSameAs(reference);
        EXPECT_EQ(Surface.TakeDirty(), reference.Written);
    }
}

// A row of cells at a time, as the window paints a step: random rows and sets of columns, left
// to right, inside and cut at every edge, against the brush and rectangle fill of each cell.
TEST_F(PixelSurface, FillCellsInRowPaintsWhatFillingEachCellWould) {
    for (const TCellGeometry geometry : CellGeometries) {
        SCOPED_TRACE(geometry.CellSize);
        TReferenceSurface reference(W, H, Blank);
        FillBlank();
        Surface.TakeDirty();
        std::mt19937 random(geometry.CellSize);
        for (int i = 0; i < 200; ++i) {
            const int y = int(random() % (H / geometry.CellSize + 4)) - 1;
            std::vector<int> columns;
            std::vector<TColor> colours;
            for (int x = -2; x <= W / geometry.CellSize + 3; ++x) {
                if (random() % 2 == 0) continue;
                columns.push_back(x);
                colours.push_back(random() & 0xFFFFFF);
            }
            if (columns.empty()) continue;
            Surface.FillCellsInRow(geometry, y, columns.data(), colours.data(),
                                   int(columns.size()));
            for (std::size_t k = 0; k < columns.size(); ++k) {
                reference.SetBrushColour(colours[k]);
                const TRect r = geometry.CellRect(columns[k], y);
                reference.FillRect(r.Left, r.Top, r.Right, r.Bottom);
            }
            ASSERT_EQ(Surface.TakeDirty(), reference.Written) << "row " << y << ", call " << i;
            reference.Written = {};
            if (i % 20 == 19) {
                SCOPED_TRACE(i);
                ExpectSameAs(reference);
            }
        }
        Surface.FillRect(0, 0, 1, 1); // in the brush the row's last cell left
        reference.FillRect(0, 0, 1, 1);
        ExpectSameAs(reference);
    }
}

TEST_F(PixelSurface, TheDirtyRectangleBoundsWhatWasWrittenSinceItWasLastTaken) {
    EXPECT_TRUE(Surface.TakeDirty().Empty());
    Surface.FillRect(-5, 3, 4, 6);
    Surface.FillRect(30, 30, 40, 40); // wholly outside: adds nothing
    EXPECT_EQ(Surface.TakeDirty(), (TRect{0, 3, 4, 6}));
    EXPECT_TRUE(Surface.TakeDirty().Empty());

    Surface.FillRect(2, 2, 3, 3);
    Surface.SetPenWidth(3);
    Surface.MoveTo(10, 8);
    Surface.LineTo(10, 20);
    EXPECT_EQ(Surface.TakeDirty(), (TRect{2, 2, 12, H}));

    Surface.FillRect(0, 0, 5, 5);
    Surface.Attach(&At(0, 0), W, H, Stride);
    EXPECT_TRUE(Surface.TakeDirty().Empty()) << "a new buffer starts clean";
}

TEST_F(PixelSurface, PaintsIntoTheBufferAttachedLast) {
    std::vector<std::uint32_t> second(6 * 4, Blank);
    Surface.SetBrushColour(clRed);
    Surface.Attach(second.data(), 6, 4, 6);
    EXPECT_EQ(Surface.Width(), 6);
    EXPECT_EQ(Surface.Height(), 4);
    Surface.FillRect(-10, -10, 100, 100);
    for (std::uint32_t p : second) EXPECT_EQ(p, PixelOf(clRed));
    EXPECT_EQ(At(0, 0), Blank);

    Surface.Attach(nullptr, 0, 0, 0); // nothing to paint on: every operation is clipped away
    Surface.FillRect(-10, -10, 100, 100);
    Surface.LineTo(50, 50);
    EXPECT_EQ(Surface.Width(), 0);
    EXPECT_TRUE(Surface.TakeDirty().Empty());
}

} // namespace
} // namespace quorvel
