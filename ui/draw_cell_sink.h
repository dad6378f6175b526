#pragma once

#include "core/paint.h"
#include "ui/form1.h"
#include "view/row_order_cells.h"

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

// Serves the requests of one step with the picture the same as TDrawCellSink leaves it: each
// request is held, and when the sink goes (after the step, or as an error leaves it) every held
// cell is painted with DrawCell in row order. The current position and colour, and the
// surface's brush, end as the last request set them.
class TRowOrderDrawCellSink final : public TCellPaintSink {
public:
    TRowOrderDrawCellSink(TForm1& form, TRowOrderCells& held, TPixelSurface& surface)
        : form_(form), held_(held), surface_(surface) {}
    TRowOrderDrawCellSink(const TRowOrderDrawCellSink&) = delete;
    TRowOrderDrawCellSink& operator=(const TRowOrderDrawCellSink&) = delete;
    ~TRowOrderDrawCellSink() override {
        held_.PaintInto(surface_, form_.Geometry());
        if (!any_) return;
        form_.CurX = x_;
        form_.CurY = y_;
        form_.DrawColour = colour_;
        surface_.SetBrushColour(colour_); // the brush DrawCell of the last request leaves
    }

    void PaintCell(int x, int y, TColor colour) override {
        held_.Hold(x, y, colour);
        x_ = x;
        y_ = y;
        colour_ = colour;
        any_ = true;
    }

private:
    TForm1& form_;
    TRowOrderCells& held_;
    TPixelSurface& surface_;
    int x_ = 0, y_ = 0;
    TColor colour_ = 0;
    bool any_ = false;
};

} // namespace quorvel
