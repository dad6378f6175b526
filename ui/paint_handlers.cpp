// The handlers that paint the board: one cell, the whole board, the grid, the paint event and
// the user's colour changes.

#include "ui/form1.h"

#include "platform/color_box.h"
#include "platform/menu_item.h"
#include "platform/panel.h"
#include "view/board_painting.h"

namespace quorvel {

void TForm1::Button3Click() {
    DrawCell(paintSurface_, Geometry(), CurX, CurY, DrawColour);
}

// The grid flag is the check mark of Grid1.
void TForm1::Button4Click() {
    bool gridShown = Grid1->Checked();
    RepaintBoard(paintSurface_, Geometry(), Board, gridShown, GridColour(), CellColour(),
                 BackgroundColour());
    Grid1->SetChecked(gridShown);
}

void TForm1::SpeedButton5Click() {
    bool gridShown = Grid1->Checked();
    ToggleGrid(paintSurface_, Geometry(), gridShown, GridColour(), CellColour(),
               BackgroundColour());
    Grid1->SetChecked(gridShown);
}

// The paint box has been filled with the panel's colour already.
void TForm1::PaintBox1Paint() {
    Button4Click();
}

void TForm1::ColorBox1Change() {
    Button4Click();
}
void TForm1::ColorBox2Change() {
    Button4Click();
}

// The panel repaints itself and then the board when its colour really changes.
void TForm1::ColorBox3Change() {
    Panel1->SetColor(BackgroundColour());
}

} // namespace quorvel
