// The Step button bound to the window: the rule, the flags and the colours come from their
// controls when the step starts, the figures go into the statistics boxes.

#include "tests/support/form_fixture.h"

#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/speed_button.h"
#include "platform/track_bar.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <tuple>

namespace quorvel::testing {
namespace {

class StepHandlerTest : public TFormFixture {
protected:
    // A vertical blinker through (10, 10).
    void PutBlinker() {
        for (int y : {9, 10, 11}) Form->Board.Cells(10, y) = 1;
    }

    void ClickStep() { QTest::mouseClick(Form->SpeedButton8, Qt::LeftButton); }

    QString Live() const { return Form->Edit1->text(); }
    QString Born() const { return Form->Edit2->text(); }
    QString ShownGeneration() const { return Form->Edit3->text(); }
};

TEST_F(StepHandlerTest, WritesTheFiguresOfEachStepIntoTheStatisticsBoxes) {
    Open();
    PutBlinker();
    for (const char* generation : {"1", "2", "3"}) {
        ClickStep();
        EXPECT_EQ(ShownGeneration(), QLatin1String(generation));
        EXPECT_EQ(Live(), QStringLiteral("3"));
        EXPECT_EQ(Born(), QStringLiteral("2"));
    }
    EXPECT_EQ(Form->Generation, 4);
}

TEST_F(StepHandlerTest, AStepThatEmptiesTheBoardRestartsTheCountAndLeavesTheRunStopped) {
    Open();
    ClickStep();
    ClickStep();
    Form->Board.Cells(20, 20) = 1; // dies alone
    ClickStep();
    EXPECT_EQ(ShownGeneration(), QStringLiteral("1")) << "each empty step restarted the count";
    EXPECT_EQ(Live(), QStringLiteral("0"));
    EXPECT_EQ(Form->Board.Cells(20, 20), 0);
    EXPECT_EQ(Form->Generation, 1);
    EXPECT_TRUE(Form->SpeedButton6->isVisible());
    EXPECT_FALSE(Form->SpeedButton7->isVisible());
    EXPECT_EQ(CellColourOnScreen(20, 20), clSilver);
}

// The step paints through DrawCell, whose inputs stay as the step's last request set them: the
// last cell in X-major order, in the last colour asked for it. A step that asks for nothing
// leaves them alone.
TEST_F(StepHandlerTest, LeavesDrawCellsInputsAsTheLastPaintRequestSetThem) {
    Open();
    Form->ColorBox4->SetSelected(clFuchsia);
    Form->CheckBox1->SetChecked(true); // born cells shown: a born cell is painted twice
    PutBlinker(); // born at (9, 10) and (11, 10), dying at (10, 9) and (10, 11)
    ClickStep();
    EXPECT_EQ(std::tuple(Form->CurX, Form->CurY, Form->DrawColour), std::tuple(11, 10, clFuchsia));

    Form->SpeedButton4->Click(); // the empty board: its step asks for no paint
    Form->CurX = 3;
    Form->CurY = 4;
    Form->DrawColour = clTeal;
    ClickStep();
    EXPECT_EQ(std::tuple(Form->CurX, Form->CurY, Form->DrawColour), std::tuple(3, 4, clTeal));
}

// Each neighbour box counts the cell in its own direction: with only that box set, a birth
// needing one neighbour happens exactly where the living cell lies in that direction.
struct TMaskCase {
    const char* Name;
    TCheckBox* TForm1::*Box;
    int Dx, Dy; // where the counted cell lies, seen from the cell it counts for
};

void PrintTo(const TMaskCase& c, std::ostream* os) {
    *os << c.Name;
}

const TMaskCase MaskCases[] = {
    {"NW", &TForm1::CheckBox3, -1, -1}, {"N", &TForm1::CheckBox4, 0, -1},
    {"NE", &TForm1::CheckBox5, 1, -1},  {"W", &TForm1::CheckBox14, -1, 0},
    {"C", &TForm1::CheckBox13, 0, 0},   {"E", &TForm1::CheckBox10, 1, 0},
    {"SW", &TForm1::CheckBox9, -1, 1},  {"S", &TForm1::CheckBox11, 0, 1},
    {"SE", &TForm1::CheckBox12, 1, 1},
};

class NeighbourBoxTest : public StepHandlerTest, public ::testing::WithParamInterface<TMaskCase> {};

TEST_P(NeighbourBoxTest, CountsTheNeighbourInItsDirection) {
    const TMaskCase& c = GetParam();
    Open();
    for (TCheckBox* box : Form->MaskBoxes()) box->SetChecked(false);
    (Form.get()->*c.Box)->SetChecked(true);
    Form->TrackBar2->SetPosition(1); // born with one counted neighbour
    Form->TrackBar4->SetPosition(1); // dies only with none
    Form->Board.Cells(10 + c.Dx, 10 + c.Dy) = 1;

    ClickStep();
    // Only (10, 10) counts the cell; the cell itself counts nothing unless it is C.
    EXPECT_GE(Form->Board.Cells(10, 10), 1);
    EXPECT_EQ(Live(), QStringLiteral("1"));
    EXPECT_EQ(CellColourOnScreen(10, 10), clBlack);
}

INSTANTIATE_TEST_SUITE_P(Positions, NeighbourBoxTest, ::testing::ValuesIn(MaskCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rule's three sliders, read when the step starts; figures for the vertical blinker.
struct TRuleCase {
    const char* Name;
    int BirthNeighbours, DeadAbove, DeadBelow;
    const char* Live;
    const char* Born;
};

void PrintTo(const TRuleCase& c, std::ostream* os) {
    *os << c.Name;
}

const TRuleCase RuleCases[] = {
    {"StartRule", 3, 3, 2, "3", "2"},
    {"BornWithTwo", 2, 3, 2, "5", "4"},  // the four diagonal corners; the centre lives on
    {"DeadAboveOne", 3, 1, 2, "2", "2"}, // the centre has two neighbours and dies
    {"DeadBelowOne", 3, 3, 1, "5", "2"}, // the ends keep their one neighbour
};

class RuleSliderTest : public StepHandlerTest, public ::testing::WithParamInterface<TRuleCase> {};

TEST_P(RuleSliderTest, StepsUnderTheRuleTheSlidersHold) {
    const TRuleCase& c = GetParam();
    Open();
    Form->TrackBar2->SetPosition(c.BirthNeighbours);
    Form->TrackBar3->SetPosition(c.DeadAbove);
    Form->TrackBar4->SetPosition(c.DeadBelow);
    PutBlinker();
    ClickStep();
    EXPECT_EQ(Live(), QLatin1String(c.Live));
    EXPECT_EQ(Born(), QLatin1String(c.Born));
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleSliderTest, ::testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The colours and the two display flags, read when the step starts. The selections are set from
// code, which runs no change handler and repaints nothing: only the step shows them.
struct TPaintCase {
    const char* Name;
    std::function<void(TForm1&)> Set;
    TColor Born;   // at (9, 10), born in the step
    TColor Centre; // at (10, 10), living on
    TColor Dying;  // at (10, 9)
};

void PrintTo(const TPaintCase& c, std::ostream* os) {
    *os << c.Name;
}

const TPaintCase PaintCases[] = {
    {"AsBuilt", [](TForm1&) {}, clBlack, clBlack, clSilver},
    {"SelectedColours",
     [](TForm1& f) {
         f.ColorBox2->SetSelected(clTeal);
         f.ColorBox3->SetSelected(clYellow);
     },
     clTeal, clTeal, clYellow},
    {"ColourMode", [](TForm1& f) { f.CheckBox8->SetChecked(true); }, clNavy, clNavy, clBlack},
    {"ShowBorn",
     [](TForm1& f) {
         f.ColorBox4->SetSelected(clFuchsia);
         f.CheckBox1->SetChecked(true);
     },
     clFuchsia, clBlack, clSilver},
};

class PaintInputTest : public StepHandlerTest, public ::testing::WithParamInterface<TPaintCase> {};

TEST_P(PaintInputTest, PaintsInTheColoursTheControlsHoldAtTheStep) {
    const TPaintCase& c = GetParam();
    Open();
    PutBlinker();
    c.Set(*Form);
    // A repaint that a change posts (colour mode's new panel colour) runs before a user can click.
    QCoreApplication::processEvents();
    ClickStep();
    EXPECT_EQ(CellColourOnScreen(9, 10), c.Born);
    EXPECT_EQ(CellColourOnScreen(11, 10), c.Born);
    EXPECT_EQ(CellColourOnScreen(10, 10), c.Centre);
    EXPECT_EQ(CellColourOnScreen(10, 9), c.Dying);
    EXPECT_EQ(CellColourOnScreen(10, 11), c.Dying);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PaintInputTest, ::testing::ValuesIn(PaintCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvel::testing
