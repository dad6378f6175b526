// The Color and Rules pages: what the colour boxes offer and show, colour mode and its repaints,
// "Show born blocks" and the birth cap, the Default commands and the rule sliders' range.

#include "tests/support/board_pointer.h"
#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/colour.h"
#include "platform/menu_item.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/track_bar.h"

#include <QTabWidget>

#include <string>

namespace quorvel::testing {
namespace {

// These tests drive the real form through its Color and Rules pages and compare three things that
// may disagree: the controls, the form's own values such as BirthCap, and the pixels already
// painted. Each test calls Open first. Cells are often written straight into the board arrays,
// which paints nothing, so a later picture tells whether a repaint took place. Settle lets pending
// work finish before pixels are compared. The rule tests at the end read all rule controls into
// one struct and compare it whole.
class SettingsPagesTest : public TFormFixture {
protected:
    void ShowPage(QWidget* sheet) {
        Form->PageControl1->setCurrentWidget(sheet);
        Settle();
    }

    // A click on a check box of a page as the user makes it.
    void ClickOnPage(QWidget* sheet, TCheckBox* box) {
        ShowPage(sheet);
        // A QCheckBox reacts only on its indicator and text, and QTest clicks the centre by
        // default, which can miss both in a wide box; 6 pixels from the left edge aims at the
        // indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // The colours the four boxes hold: grid, cells, background, born cells.
    std::array<TColor, 4> Boxes() const {
        return {Form->GridColour(), Form->CellColour(), Form->BackgroundColour(),
                Form->BornColour()};
    }

    // Whether every visible cell of the board shows `living` where a cell lives and
    // `background` where none does (the grid hidden).
    std::string WrongCell(TColor living, TColor background) const {
        const int s = Form->CellSize;
        const QImage& image = Form->PaintBox1->Image();
        // Only whole cells are checked: with cells of 10 pixels and an image 95 wide, x stops at
        // 9, because 10 * 10 exceeds 95.
        for (int x = 1; x * s <= image.width() && x <= BoardMaxX; ++x)
            for (int y = 1; y * s <= image.height() && y <= BoardMaxY; ++y) {
                // Any nonzero value counts as living, so a cell's age makes no difference to the
                // colour wanted here.
                const TColor want = Form->Board.Cells(x, y) != 0 ? living : background;
                if (CellColourOnScreen(x, y) != want)
                    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        // An empty string means that every checked cell matched; otherwise the text names the
        // first wrong one, so comparing with "" prints its place on failure.
        return {};
    }

    // Block(5, 5) sets (5, 5), (6, 5), (5, 6) and (6, 6) to 1 in the arrays; something else must
    // repaint before they show.
    void Block(int x, int y) {
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            Form->Board.Cells(x + dx, y + dy) = 1;
    }
};

// ---- The colour boxes ----

TEST_F(SettingsPagesTest, ColourBoxesListEveryNamedColourAndShowOnlyTheSwatchWhenClosed) {
    Open();
    ShowPage(Form->TabSheet2);
    for (TColorBox* box : {Form->ColorBox1, Form->ColorBox2, Form->ColorBox3, Form->ColorBox4}) {
        for (const TNamedColour& named : NamedColours) {
            // findData returns the first match, so two names sharing one value would fail the name
            // check below.
            const int index = box->findData(QVariant::fromValue(named.Value));
            ASSERT_GE(index, 0) << named.Name;
            EXPECT_EQ(box->itemText(index).toStdString(), named.Name);
            const QImage swatch = box->itemIcon(index).pixmap(box->iconSize()).toImage();
            EXPECT_EQ(FromQColour(swatch.pixelColor(swatch.rect().center())), named.Value)
                << named.Name;
        }
        EXPECT_EQ(box->width(), 38);
        const QImage closed = box->grab().toImage();
        EXPECT_EQ(FromQColour(closed.pixelColor(10, closed.height() / 2)), box->Selected())
            << "the closed box shows its selection's swatch";
    }
    EXPECT_EQ(Boxes(), (std::array{clGray, clBlack, clSilver, clRed}));
}

TEST_F(SettingsPagesTest, SelectionsFromCodeRunNoChangeHandler) {
    Open();
    Form->Board.Cells(4, 4) = 1; // in the arrays only: a repaint would show it
    // A deep copy, since painting goes on in the image that Image() refers to.
    const QImage picture = Form->PaintBox1->Image().copy();

    Form->ColorBox1->SetSelected(clBlue);
    Form->ColorBox2->SetSelected(clRed);
    Form->ColorBox3->SetSelected(clYellow);
    Form->ColorBox4->SetSelected(clGreen);
    Settle();
    EXPECT_EQ(Boxes(), (std::array{clBlue, clRed, clYellow, clGreen}));
    // The background box now holds yellow, so a panel that is still silver shows that the box's
    // handler did not run.
    EXPECT_EQ(Form->Panel1->Color(), clSilver);
    EXPECT_EQ(Form->PaintBox1->Image(), picture);

    // The born colour has no handler even for the user's choice.
    ChooseColour(Form->ColorBox4, clFuchsia);
    Settle();
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
}

// ---- Colour mode ----

TEST_F(SettingsPagesTest, ColourModeRepaintsWhiteOnBlackAtOnceAndStepsPaintByAge) {
    Open();
    Block(5, 5);
    Form->Button4->Click();
    ASSERT_EQ(WrongCell(clBlack, clSilver), "");

    ClickOnPage(Form->TabSheet2, Form->CheckBox8);
    ASSERT_TRUE(Form->CheckBox8->Checked());
    EXPECT_EQ(Form->CellColour(), clWhite);
    EXPECT_EQ(Form->BackgroundColour(), clBlack);
    EXPECT_EQ(Form->Panel1->Color(), clBlack);
    EXPECT_EQ(WrongCell(clWhite, clBlack), "") << "repainted once the click was handled";

    // The block's cells were written as 1 and the block outlives a step, so all four are expected
    // at palette index 2.
    Form->SpeedButton8->Click();
    EXPECT_EQ(WrongCell(Form->AgePalette[2], clBlack), "") << "the step paints by age";

    // Off again: the colours it chose stay, and nothing is repainted.
    const QImage picture = Form->PaintBox1->Image().copy();
    ClickOnPage(Form->TabSheet2, Form->CheckBox8);
    ASSERT_FALSE(Form->CheckBox8->Checked());
    EXPECT_EQ(Form->CellColour(), clWhite);
    EXPECT_EQ(Form->BackgroundColour(), clBlack);
    EXPECT_EQ(Form->Panel1->Color(), clBlack);
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
}

// The repaint comes from a change of the panel's colour. With black chosen beforehand, colour mode
// sets the same black again, so the boxes change while the picture keeps its red cell.
TEST_F(SettingsPagesTest, ColourModeOverABlackBackgroundChangesTheBoxesButRepaintsNothing) {
    Open();
    ChooseColour(Form->ColorBox3, clBlack);
    ChooseColour(Form->ColorBox2, clRed);
    Settle();
    const int s = Form->CellSize;
    // Cells count from 1, so cell 3 begins at 2 * s; with s = 10 the click at (22, 22) falls just
    // inside cell (3, 3).
    TBoardPointer(Form->PaintBox1).Click({2 * s + 2, 2 * s + 2}); // cell (3, 3) painted in red
    ASSERT_EQ(CellColourOnScreen(3, 3), clRed);
    const QImage picture = Form->PaintBox1->Image().copy();

    ClickOnPage(Form->TabSheet2, Form->CheckBox8);
    EXPECT_EQ(Form->CellColour(), clWhite);
    EXPECT_EQ(Form->BackgroundColour(), clBlack);
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
    EXPECT_EQ(CellColourOnScreen(3, 3), clRed);
}

TEST_F(SettingsPagesTest, ShowBornBlocksSetsTheBirthCap) {
    Open();
    ASSERT_EQ(Form->BirthCap, 1);
    ClickOnPage(Form->TabSheet2, Form->CheckBox1);
    EXPECT_TRUE(Form->CheckBox1->Checked());
    EXPECT_EQ(Form->BirthCap, 100);
    ClickOnPage(Form->TabSheet2, Form->CheckBox1);
    EXPECT_EQ(Form->BirthCap, 1);
}

// ---- Default commands ----

TEST_F(SettingsPagesTest, DefaultColoursTurnColourModeOffAndRepaintNavyOnSilver) {
    Open();
    Block(5, 5);
    Form->CheckBox1->SetChecked(true);
    // Unlike a colour box's SetSelected, SetChecked does run the handler: the panel is asserted
    // black below.
    Form->CheckBox8->SetChecked(true);
    Form->SpeedButton5->Click(); // grid shown
    Settle();
    ASSERT_EQ(Form->Panel1->Color(), clBlack);

    ShowPage(Form->TabSheet2);
    QTest::mouseClick(Form->Button5, Qt::LeftButton);
    EXPECT_FALSE(Form->CheckBox1->Checked());
    EXPECT_FALSE(Form->CheckBox8->Checked());
    EXPECT_EQ(Form->BirthCap, 1);
    EXPECT_EQ(Boxes(), (std::array{clGray, clNavy, clSilver, clRed}));
    EXPECT_EQ(Form->Panel1->Color(), clSilver);

    // The panel's new colour repainted the board in the new colours, the grid with it.
    EXPECT_EQ(WrongCell(clNavy, clSilver), "");
    const int s = Form->CellSize;
    EXPECT_EQ(PixelAt(s, 3), clGray) << "a minor grid line";
    // At y = 3 this pixel is far above the block in rows 5 and 6, so navy here comes from the line
    // and not from a living cell.
    EXPECT_EQ(PixelAt(5 * s, 3), clNavy) << "a major grid line";
    EXPECT_TRUE(Form->Grid1->Checked());
}

// The panel is silver already, so the command changes no panel colour and triggers no repaint: the
// boxes say navy while the cells stay red.
TEST_F(SettingsPagesTest, DefaultColoursOverASilverBackgroundRepaintNothing) {
    Open();
    Block(5, 5);
    ChooseColour(Form->ColorBox2, clRed); // repaints the cells in red
    ChooseColour(Form->ColorBox1, clBlue);
    ASSERT_EQ(WrongCell(clRed, clSilver), "");
    const QImage picture = Form->PaintBox1->Image().copy();

    Form->Button5->Click();
    Settle();
    EXPECT_EQ(Boxes(), (std::array{clGray, clNavy, clSilver, clRed}));
    EXPECT_EQ(Form->PaintBox1->Image(), picture) << "the cells keep their painted colour";
}

// The rule as its controls hold it, in the order the Rules page shows it.
struct TRulesOnPage {
    int Born, DeadAbove, DeadBelow;
    std::array<bool, NeighbourCount> Mask;
    bool operator==(const TRulesOnPage&) const = default;
};

TRulesOnPage RulesOnPage(const TForm1& form) {
    // The initialisers follow the field order Born, DeadAbove, DeadBelow; the mask starts all
    // false and is filled below.
    TRulesOnPage rules{
        form.TrackBar2->Position(), form.TrackBar3->Position(), form.TrackBar4->Position(), {}};
    const auto boxes = form.MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) rules.Mask[p] = boxes[p]->Checked();
    return rules;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// The start rule prints as "3,3,2 mask 111101111".
void PrintTo(const TRulesOnPage& r, std::ostream* os) {
    *os << r.Born << "," << r.DeadAbove << "," << r.DeadBelow << " mask ";
    for (const bool on : r.Mask) *os << (on ? '1' : '0');
}

const TRulesOnPage StartRulesOnPage{
    3, 3, 2, {true, true, true, true, false, true, true, true, true}};

// Every control leaves its start value: 3 to 1, 3 to 8, 2 to 6, and each mask box flipped. A
// Default command that missed one of them would therefore fail the comparison.
void ChangeEveryRule(TForm1& form) {
    form.TrackBar2->SetPosition(1);
    form.TrackBar3->SetPosition(8);
    form.TrackBar4->SetPosition(6);
    for (TCheckBox* box : form.MaskBoxes()) box->SetChecked(!box->Checked());
}

TEST_F(SettingsPagesTest, DefaultRulesBringBackTheStartRule) {
    Open();
    ChangeEveryRule(*Form);
    ASSERT_NE(RulesOnPage(*Form), StartRulesOnPage);
    ShowPage(Form->TabSheet3);
    QTest::mouseClick(Form->Button6, Qt::LeftButton);
    EXPECT_EQ(RulesOnPage(*Form), StartRulesOnPage);
}

TEST_F(SettingsPagesTest, DefaultAllResetsBothPages) {
    Open();
    ChangeEveryRule(*Form);
    Form->CheckBox1->SetChecked(true);
    Form->CheckBox8->SetChecked(true);
    // The born colour has no change handler, so only the box itself can show that it was reset.
    ChooseColour(Form->ColorBox4, clLime);

    Form->Default1->Action()->trigger();
    Settle();
    EXPECT_EQ(Form->BirthCap, 1);
    EXPECT_FALSE(Form->CheckBox1->Checked());
    EXPECT_FALSE(Form->CheckBox8->Checked());
    EXPECT_EQ(Boxes(), (std::array{clGray, clNavy, clSilver, clRed}));
    EXPECT_EQ(Form->Panel1->Color(), clSilver);
    EXPECT_EQ(RulesOnPage(*Form), StartRulesOnPage);
}

TEST_F(SettingsPagesTest, RuleSlidersStayWithinOneToEight) {
    Open();
    for (TTrackBar* bar : {Form->TrackBar2, Form->TrackBar3, Form->TrackBar4}) {
        bar->SetPosition(0);
        EXPECT_EQ(bar->Position(), 1);
        // Coming from 1, a reading of 8 proves that 9 was clamped to the upper end and not simply
        // ignored.
        bar->SetPosition(9);
        EXPECT_EQ(bar->Position(), 8);
        bar->SetPosition(-1000);
        EXPECT_EQ(bar->Position(), 1);
    }
}

} // namespace
} // namespace quorvel::testing
