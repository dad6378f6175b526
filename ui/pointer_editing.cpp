// Drawing on the board with the mouse. Editing works at any time, also while a run is going:
// the next step takes the cells as they are.

#include "ui/form1.h"

#include "platform/paint_box.h"
#include "platform/status_bar.h"

namespace quorvel {

namespace {
TPointerEvent PointerEventOf(const TMouseEvent& event) {
    return {event.X, event.Y, {event.LeftDown, event.ShiftKey}};
}
} // namespace

void TForm1::PaintBox1MouseDown(const TMouseEvent& event) {
    PointerPress(Board, paintSurface_, Geometry(), PointerEventOf(event), CellColour(),
                 BackgroundColour(), DragMode);
}

void TForm1::PaintBox1MouseMove(const TMouseEvent& event) {
    const std::string status = PointerMove(Board, paintSurface_, Geometry(), PointerEventOf(event),
                                           CellColour(), BackgroundColour(), DragMode);
    StatusBar1->SetSimpleText(QString::fromStdString(status));
}

} // namespace quorvel
