#pragma once

#include "core/paint.h"
#include "ui/form1.h"

namespace quorvel {

// Serves the cell paint requests of ClearBoard, Step and the pattern reader the way the window
// always paints a single cell: set the current position and colour, then run DrawCell.
class TDrawCellSink final : public TCellPaintSink {
public:
    explicit TDrawCellSink(TForm1& form) : form_(form) {}
    void PaintCell(int x, int y, TColor colour) override {
        form_.CurX = x;
        form_.CurY = y;
        form_.DrawColour = colour;
        form_.Button3Click();
    }

private:
    TForm1& form_;
};

} // namespace quorvel
