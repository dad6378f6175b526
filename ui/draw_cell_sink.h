#pragma once

#include "core/paint.h"
#include "ui/form1.h"

namespace quorvel {

// Serves the cell paint requests of ClearBoard, Step and the pattern reader the way the window
// always paints a single cell: set the current position and colour, then run DrawCell.
class TDrawCellSink final : public TCellPaintSink {
public:
    explicit TDrawCellSink(TForm1& form) : Form(form) {}
    void PaintCell(int x, int y, TColor colour) override {
        Form.CurX = x;
        Form.CurY = y;
        Form.DrawColour = colour;
        Form.Button3Click();
    }

private:
    TForm1& Form;
};

} // namespace quorvel
