#pragma once
// The paint box as the board view draws on it.
// Contract: coordinates are paint-box pixels (origin top left, y downwards); whatever falls
// outside Width() x Height() is clipped away silently; every operation takes effect at once, in
// the order of the calls, so a later paint covers an earlier one.

#include "core/colour.h"

namespace quorvel {

class TCanvasSurface {
public:
    virtual ~TCanvasSurface() = default;

    virtual void SetBrushColour(TColor colour) = 0;
    // Fills left <= x < right, top <= y < bottom with the brush; an empty rectangle fills nothing.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;

    virtual void SetPenColour(TColor colour) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position to (x, y) with the pen, leaving out (x, y) itself, and
    // makes (x, y) the current position.
    virtual void LineTo(int x, int y) = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace quorvel
