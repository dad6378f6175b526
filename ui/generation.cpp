// The step and the clear command bound to the window: inputs from the controls, paints through
// DrawCell, the figures into the statistics boxes.

#include "ui/draw_cell_sink.h"
#include "ui/form1.h"

#include "core/clear_board.h"
#include "core/step.h"
#include "platform/check_box.h"
#include "platform/track_bar.h"

#include <QLineEdit>

namespace quorvel {

// The index is the neighbour position, not the box number: CurrentRules, Button6Click, the keypad
// keys and the pattern reader all rely on this order, so a swap here changes them together.
std::array<TCheckBox*, NeighbourCount> TForm1::MaskBoxes() const {
    return {CheckBox3,  CheckBox4, CheckBox5,  CheckBox14, CheckBox13,
            CheckBox10, CheckBox9, CheckBox11, CheckBox12};
}

TRuleSet TForm1::CurrentRules() const {
    TRuleSet rules;
    rules.BirthNeighbours = TrackBar2->Position();
    rules.DeadAbove = TrackBar3->Position();
    rules.DeadBelow = TrackBar4->Position();
    const auto boxes = MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) rules.NeighbourMask[p] = boxes[p]->Checked();
    return rules;
}

TPaintSettings TForm1::CurrentPaintSettings() const {
    return {CheckBox8->Checked(), CheckBox1->Checked(), CellColour(), BornColour(),
            BackgroundColour()};
}

void TForm1::SpeedButton8Click() {
    const TPaintSettings paint = CurrentPaintSettings();
    // Read afresh from the controls on each step, so a slider moved during a run counts from the
    // next step.
    const TRuleSet rules = CurrentRules();
    TStepReport report;
    {
        // The inner block ends the sink's life before the boxes are filled and before
        // SpeedButton7Click can run.
        TRowOrderDrawCellSink sink(*this, heldCells_, paintSurface_);
        report = StepWith(Board, rules, BirthCap, paint, AgePalette, Generation, sink);
    }
    Edit1->setText(QString::number(report.LiveCount));
    Edit2->setText(QString::number(report.BornCount));
    Edit3->setText(QString::number(report.ShownGeneration));
    // With no run going this only swaps the start and stop buttons.
    if (report.Extinct) SpeedButton7Click();
}

void TForm1::SpeedButton4Click() {
    TDrawCellSink sink(*this);
    // Generation and the timer are left alone here, so a run carries on from the cleared cells.
    ClearBoard(Board, BackgroundColour(), sink);
}

} // namespace quorvel
