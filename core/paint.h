#pragma once

#include "core/colour.h"

namespace quorvel {

// Receives the cell paint requests of ClearBoard, Step and the pattern reader.
// Contract: requests arrive in the order they must take effect and a later request for the same
// cell paints over an earlier one. (x, y) may be any board cell, also ones that never show; the
// sink clips.
class TCellPaintSink {
public:
    virtual ~TCellPaintSink() = default;
    virtual void PaintCell(int x, int y, TColor colour) = 0;
};

// A sink that paints nothing, for runs without a window.
class TDiscardingSink final : public TCellPaintSink {
public:
    void PaintCell(int, int, TColor) override {}
};

// The painting inputs of one step, read from the controls when the step starts.
struct TPaintSettings {
    bool ColourMode = false;
    bool ShowBorn = false;
    TColor CellColour = clBlack;
    TColor BornColour = clRed;
    TColor BackgroundColour = clSilver;
};

} // namespace quorvel
