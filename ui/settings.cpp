// The Color and Rules pages. The settings live in their controls; these handlers only keep
// BirthCap in step with "Show born blocks" and reset the pages.

#include "ui/form1.h"

#include "patterns/pattern_target.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/panel.h"
#include "platform/track_bar.h"

namespace quorvel {

void TForm1::CheckBox1Click() {
    BirthCap = BirthCapFor(CheckBox1->Checked());
}

// Runs on every change of "Color Mode", on and off alike. Selections from code run no change
// handler; the panel's new colour repaints the board once the current event is over.
void TForm1::CheckBox8Click() {
    ColorBox2->SetSelected(ColourSwitchCellColour);
    ColorBox3->SetSelected(ColourSwitchBackgroundColour);
    Panel1->SetColor(ColourSwitchBackgroundColour);
}

void TForm1::Button5Click() {
    CheckBox1->SetChecked(false);
    CheckBox8->SetChecked(false);
    Panel1->SetColor(clSilver);
    ColorBox1->SetSelected(clGray);
    ColorBox2->SetSelected(clNavy);
    ColorBox3->SetSelected(clSilver);
    ColorBox4->SetSelected(clRed);
}

void TForm1::Button6Click() {
    TrackBar2->SetPosition(StartRules.BirthNeighbours);
    TrackBar3->SetPosition(StartRules.DeadAbove);
    TrackBar4->SetPosition(StartRules.DeadBelow);
    const auto boxes = MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) boxes[p]->SetChecked(StartRules.NeighbourMask[p]);
}

void TForm1::Default1Click() {
    Button5Click();
    Button6Click();
}

} // namespace quorvel
