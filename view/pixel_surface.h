#pragma once
// A paint surface that writes straight into a buffer of 32-bit pixels 0xFFRRGGBB (the layout of
// Qt's QImage::Format_RGB32), clipped to the buffer. Fills and the horizontal and vertical lines
// of the grid are written row by row; other lines follow Bresenham. It keeps the bounding
// rectangle of every pixel it wrote since the last TakeDirty, so that the window puts only that
// part of its image on the screen.

#include "core/colour.h"
#include "view/canvas_surface.h"
#include "view/cell_geometry.h"
#include "view/rect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quorvel {

constexpr std::uint32_t PixelOf(TColor c) {
    return 0xFF000000u | std::uint32_t(RedOf(c)) << 16 | std::uint32_t(GreenOf(c)) << 8 |
           std::uint32_t(BlueOf(c));
}
constexpr TColor ColourOfPixel(std::uint32_t p) {
    return MakeColour(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
}

class TPixelSurface final : public TCanvasSurface {
public:
    TPixelSurface() = default;
    TPixelSurface(std::uint32_t* bits, int width, int height, int stridePixels) {
        Attach(bits, width, height, stridePixels);
    }

    // Paints into this buffer from now on (a null buffer or a size of 0 clips everything). Brush,
    // pen and current position stay; the dirty rectangle of the old buffer is dropped.
    void Attach(std::uint32_t* bits, int width, int height, int stridePixels);

    void SetBrushColour(TColor colour) override { brush_ = PixelOf(colour); }
    void FillRect(int left, int top, int right, int bottom) override {
        Fill(left, top, right, bottom, brush_);
    }

    void SetPenColour(TColor colour) override { pen_ = PixelOf(colour); }
    // A pen of width w draws a w x w square along the line; widths below 1 draw 1 pixel wide.
    void SetPenWidth(int width) override { penWidth_ = std::max(width, 1); }
    void MoveTo(int x, int y) override {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y) override;

    // DrawCell on this surface: the brush set to `colour` and CellRect(x, y) filled, as the plain
    // way does it, with the three cell sizes of the window written directly as fixed squares.
    void FillCell(const TCellGeometry& geometry, int x, int y, TColor colour);
    // FillCell of `count` cells of row y, columns[i] in colours[i]: the same pixels, touched
    // area and brush, with the geometry chosen and the touched area widened once for the row.
    void FillCellsInRow(const TCellGeometry& geometry, int y, const int* columns,
                        const TColor* colours, int count);

    int Width() const override { return pixelWidth_; }
    int Height() const override { return pixelHeight_; }

    // Everything written since the last call (empty if nothing was); starts afresh.
    TRect TakeDirty() { return std::exchange(dirty_, TRect{}); }

private:
    // Coordinates are 64-bit so that a pen square around any int position cannot overflow.
    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              std::uint32_t pixel);
    void SlantedLine(int x0, int y0, int x1, int y1);
    // An Edge x Edge square of `pixel` from `at` on, rows `stride` pixels apart.
    template <int Edge>
    static void WriteSquare(std::uint32_t* at, std::ptrdiff_t stride, std::uint32_t pixel);
    // Asks the cache for the lines of such a square, to be written soon (where the compiler can).
    template <int Edge> static void PrefetchSquare(const std::uint32_t* at, std::ptrdiff_t stride);
    template <int Edge> void FillSquare(const TRect& r);
    template <int Edge>
    void FillSquaresInRow(const TCellGeometry& geometry, int y, const int* columns,
                          const TColor* colours, int count);

    // The pen square around a point covers [p - PenBefore(), p + PenAfter()) on both axes.
    int PenBefore() const { return (penWidth_ - 1) / 2; }
    int PenAfter() const { return penWidth_ - PenBefore(); }

    std::uint32_t* bits_ = nullptr;
    int pixelWidth_ = 0, pixelHeight_ = 0, stride_ = 0;
    std::uint32_t brush_ = PixelOf(clWhite);
    std::uint32_t pen_ = PixelOf(clBlack);
    int penWidth_ = 1;
    int penX_ = 0, penY_ = 0;
    TRect dirty_;
};

inline void TPixelSurface::Fill(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom, std::uint32_t pixel) {
    const int l = int(std::clamp<std::int64_t>(left, 0, pixelWidth_));
    const int r = int(std::clamp<std::int64_t>(right, 0, pixelWidth_));
    const int t = int(std::clamp<std::int64_t>(top, 0, pixelHeight_));
    const int b = int(std::clamp<std::int64_t>(bottom, 0, pixelHeight_));
    if (l >= r || t >= b) return;
    for (int y = t; y < b; ++y) {
        std::uint32_t* row = bits_ + std::ptrdiff_t(y) * stride_;
        std::fill(row + l, row + r, pixel);
    }
    dirty_ = Union(dirty_, {l, t, r, b});
}

// A row is one 16-byte store of four pixels or two that overlap, never a pixel beyond it.
template <int Edge>
inline void TPixelSurface::WriteSquare(std::uint32_t* at, std::ptrdiff_t stride,
                                       std::uint32_t pixel) {
    static_assert(Edge >= 4 && Edge <= 8);
    const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
    for (int y = 0; y < Edge; ++y, at += stride) {
        std::memcpy(at, four, sizeof four);
        std::memcpy(at + Edge - 4, four, sizeof four);
    }
}

template <int Edge>
inline void TPixelSurface::PrefetchSquare(const std::uint32_t* at, std::ptrdiff_t stride) {
#if defined(__GNUC__)
    for (int y = 0; y < Edge; ++y, at += stride) __builtin_prefetch(at, 1);
#else
    (void)at;
    (void)stride;
#endif
}

template <int Edge> inline void TPixelSurface::FillSquare(const TRect& r) {
    if (r.Left < 0 || r.Top < 0 || r.Left > pixelWidth_ - Edge || r.Top > pixelHeight_ - Edge)
        return Fill(r.Left, r.Top, r.Right, r.Bottom, brush_); // clipped, or no buffer
    WriteSquare<Edge>(bits_ + std::ptrdiff_t(r.Top) * stride_ + r.Left, stride_, brush_);
    dirty_ = Union(dirty_, r);
}

template <int Edge>
inline void TPixelSurface::FillSquaresInRow(const TCellGeometry& geometry, int y,
                                            const int* columns, const TColor* colours, int count) {
    const int top = geometry.CellRect(0, y).Top;
    if (top < 0 || top > pixelHeight_ - Edge) { // clipped, or no buffer
        for (int i = 0; i < count; ++i) FillCell(geometry, columns[i], y, colours[i]);
        return;
    }
    const std::ptrdiff_t stride = stride_; // a local: the pixel stores cannot change it
    std::uint32_t* const band = bits_ + std::ptrdiff_t(top) * stride;
    int first = pixelWidth_, last = -1; // the leftmost and rightmost square written directly
    // Rows are painted top to bottom and most squares of a busy board change, so the square below
    // each one is asked for while this row is written: the next row's stores then find their
    // lines on the way instead of each waiting for memory.
    const std::ptrdiff_t below = std::ptrdiff_t(geometry.CellSize) * stride;
    const bool prefetchBelow = top + geometry.CellSize <= pixelHeight_ - Edge;
    for (int i = 0; i < count; ++i) {
        const TRect r = geometry.CellRect(columns[i], y);
        const std::uint32_t pixel = PixelOf(colours[i]);
        if (r.Left < 0 || r.Left > pixelWidth_ - Edge) {
            Fill(r.Left, r.Top, r.Right, r.Bottom, pixel);
            continue;
        }
        WriteSquare<Edge>(band + r.Left, stride, pixel);
        if (prefetchBelow) PrefetchSquare<Edge>(band + below + r.Left, stride);
        first = std::min(first, r.Left);
        last = std::max(last, r.Left);
    }
    brush_ = PixelOf(colours[count - 1]);
    if (last >= 0) dirty_ = Union(dirty_, {first, top, last + Edge, top + Edge});
}

inline void TPixelSurface::FillCellsInRow(const TCellGeometry& geometry, int y, const int* columns,
                                          const TColor* colours, int count) {
    if (count <= 0) return;
    if (geometry == TCellGeometry{5, 0})
        return FillSquaresInRow<4>(geometry, y, columns, colours, count);
    if (geometry == TCellGeometry{7, 0})
        return FillSquaresInRow<6>(geometry, y, columns, colours, count);
    if (geometry == TCellGeometry{10, 1})
        return FillSquaresInRow<7>(geometry, y, columns, colours, count);
    for (int i = 0; i < count; ++i) FillCell(geometry, columns[i], y, colours[i]);
}

inline void TPixelSurface::FillCell(const TCellGeometry& geometry, int x, int y, TColor colour) {
    brush_ = PixelOf(colour);
    const TRect r = geometry.CellRect(x, y);
    if (geometry == TCellGeometry{5, 0}) return FillSquare<4>(r);
    if (geometry == TCellGeometry{7, 0}) return FillSquare<6>(r);
    if (geometry == TCellGeometry{10, 1}) return FillSquare<7>(r);
    Fill(r.Left, r.Top, r.Right, r.Bottom, brush_);
}

inline void TPixelSurface::LineTo(int x, int y) {
    const int x0 = std::exchange(penX_, x);
    const int y0 = std::exchange(penY_, y);
    if (x0 == x && y0 == y) return;
    if (y0 != y && x0 != x) return SlantedLine(x0, y0, x, y);

    // A horizontal or vertical line covers [low, high) along its axis: the start up to, not
    // including, the end. With the pen square around each pixel that makes one rectangle.
    const bool horizontal = y0 == y;
    const std::int64_t from = horizontal ? x0 : y0;
    const std::int64_t to = horizontal ? x : y;
    const std::int64_t at = horizontal ? y : x;
    const std::int64_t low = (from < to ? from : to + 1) - PenBefore();
    const std::int64_t high = (from < to ? to : from + 1) - 1 + PenAfter();
    const std::int64_t near = at - PenBefore();
    const std::int64_t far = at + PenAfter();
    if (horizontal) {
        Fill(low, near, high, far, pen_);
    } else {
        Fill(near, low, far, high, pen_);
    }
}

} // namespace quorvel
