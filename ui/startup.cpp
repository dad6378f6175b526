// The creation handler: sizes the window to the screen, lays out the column, switches to
// Ukrainian and brings the state of the unit to its start values, ending with one step on the
// empty board.

#include "ui/form1.h"

#include "platform/menu_item.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <QTabWidget>

namespace quorvel {

namespace {
constexpr int ColumnGap = 10; // between the board panel and the column, on the two known screens
}

void TForm1::FormCreate() {
    move(x(), 0);
    move(0, 0);

    const TCellGeometry fallback = CellGeometryForScreenWidth(0);
    CellSize = fallback.CellSize;
    CellGap = fallback.CellGap;
    // Only the exact widths 800 and 1024 change anything; every other screen keeps the built
    // size and the default cell geometry.
    for (const auto& [screen, outerHeight] : {std::pair{800, 572}, std::pair{1024, 740}}) {
        if (environment_.ScreenWidth != screen) continue;
        FitOuterSize({screen, outerHeight});
        const TCellGeometry geometry = CellGeometryForScreenWidth(screen);
        CellSize = geometry.CellSize;
        CellGap = geometry.CellGap;
    }

    PageControl1->move(PageControl1->x(), Panel5->y() + Panel5->height() + 5);
    LayOutColumnFiller();

    LanguageCode = "en";
    SpeedButton11Click();

    Generation = 0;
    DragMode = TDragMode::Put;
    AgePalette = StartAgePalette();
    Panel1->SetColor(clSilver);
    Timer1->SetInterval(TrackBar1->Position());
    Board.Cells.Fill(0);
    Board.BornMarks.Fill(0);
    Board.DyingMarks.Fill(0);
    SpeedButton8Click();
    Grid1->SetChecked(false);
    BirthCap = BirthCapShowBornOff;
}

// The window's outer size, and the board panel's width that follows from it.
void TForm1::FitOuterSize(QSize outer) {
    SetOuterSize(outer.width(), outer.height());
    Panel1->resize(outer.width() - Panel7->width() - ColumnGap, Panel1->height());
    Realign();
}

// The filler panel takes the column below the page control, whatever height the column has.
void TForm1::LayOutColumnFiller() {
    Panel9->resize(Panel9->width(),
                   Panel7->height() - Panel5->height() - PageControl1->height() - 8);
    Realign();
    Panel10->resize(Panel10->width(), Panel9->height() - 6);
    Panel10->resize(Panel9->width() - 6, Panel10->height());
}

// A window manager's frame became known, or changed, after the window was sized: the outer size
// holds, so the client area and the column's filler follow the new frame.
void TForm1::FrameChanged() {
    if (!outerSize_) return; // the built size is the client's own, whatever the frame
    FitOuterSize(*outerSize_);
    LayOutColumnFiller();
}

} // namespace quorvel
