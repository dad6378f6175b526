// Drawing on the board with the mouse, through the window as a user does it: which cell a pixel
// falls on at each cell size, what a press and a drag put or erase, drags that leave the paint
// box or the board, the status text, and editing during a run.

#include "tests/support/board_pointer.h"
#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/menu_item.h"
#include "platform/status_bar.h"
#include "platform/timer.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <string>
#include <tuple>

namespace quorvel::testing {
namespace {

constexpr int TimerDeadlineMs = 5000; // generous: only a stuck run takes this long

class PointerEditingTest : public TFormFixture {
protected:
    TForm1& OpenBoard(int screenWidth = 1280) {
        Open(screenWidth);
        Pointer = std::make_unique<TBoardPointer>(Form->PaintBox1);
        return *Form;
    }

    int S() const { return Form->CellSize; }
    // The middle pixel of cell (x, y)'s square; also for cells off the paint box.
    QPoint At(int x, int y) const { return {(x - 1) * S() + S() / 2, (y - 1) * S() + S() / 2}; }

    std::string Status() const { return Form->StatusBar1->SimpleText().toStdString(); }
    static std::string StatusFor(int column, int row) {
        return "X = " + std::to_string(column) + "  Y = " + std::to_string(row);
    }

    // Cells given a value and painted by a full repaint, so the screen shows them.
    void Living(std::initializer_list<std::pair<int, int>> cells, std::int32_t age = 1) {
        for (auto [x, y] : cells) Form->Board.Cells(x, y) = age;
        Form->Button4->Click();
    }

    std::unique_ptr<TBoardPointer> Pointer;
};

// ---- Which cell a pixel falls on ----

class CellMappingTest : public PointerEditingTest, public ::testing::WithParamInterface<int> {};

TEST_P(CellMappingTest, PressesAtBothCornersOfTheFirstSquareToggleTheFirstCell) {
    OpenBoard(GetParam());
    const int s = S();

    Pointer->Click({0, 0});
    EXPECT_EQ(Form->Board.Cells(1, 1), 1);
    EXPECT_EQ(CellColourOnScreen(1, 1), clBlack);
    EXPECT_EQ(Form->DragMode, TDragMode::Put);

    Pointer->Click({s - 1, s - 1});
    EXPECT_EQ(Form->Board.Cells(1, 1), 0);
    EXPECT_EQ(CellColourOnScreen(1, 1), clSilver);
    EXPECT_EQ(Form->DragMode, TDragMode::Erase);

    Pointer->Click({s, 0});
    EXPECT_EQ(Form->Board.Cells(2, 1), 1);
    EXPECT_EQ(CellColourOnScreen(2, 1), clBlack);
    EXPECT_EQ(Form->Board.Cells(1, 1), 0);
    EXPECT_EQ(Form->Board.Cells(1, 2), 0);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, CellMappingTest, ::testing::Values(1280, 800, 1024),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

// ---- Presses ----

TEST_F(PointerEditingTest, PressPutsAnEmptyCellInTheCellColourAlsoInColourMode) {
    OpenBoard();
    Form->CheckBox8->SetChecked(true); // colour mode: white cells on black
    Settle();
    Form->DragMode = TDragMode::Erase;

    Pointer->Click(At(4, 5));
    EXPECT_EQ(Form->Board.Cells(4, 5), 1);
    EXPECT_EQ(CellColourOnScreen(4, 5), clWhite) << "the cell colour, not the colour of age 1";
    EXPECT_EQ(Form->DragMode, TDragMode::Put);
}

TEST_F(PointerEditingTest, PressErasesALivingCellOfAnyAge) {
    OpenBoard();
    Living({{4, 5}}, 7);

    Pointer->Click(At(4, 5));
    EXPECT_EQ(Form->Board.Cells(4, 5), 0);
    EXPECT_EQ(CellColourOnScreen(4, 5), clSilver);
    EXPECT_EQ(Form->DragMode, TDragMode::Erase);
}

// A value below 0 comes only from a pattern file; a press leaves it and the drag mode alone.
TEST_F(PointerEditingTest, PressOnANegativeValueChangesNothing) {
    OpenBoard();
    for (const TDragMode mode : {TDragMode::Put, TDragMode::Erase}) {
        Living({{4, 5}}, -1);
        Form->DragMode = mode;
        const QImage picture = Form->PaintBox1->Image().copy();
        Pointer->Click(At(4, 5));
        EXPECT_EQ(Form->Board.Cells(4, 5), -1);
        EXPECT_EQ(Form->DragMode, mode);
        EXPECT_EQ(Form->PaintBox1->Image(), picture);
    }
}

TEST_F(PointerEditingTest, DoubleClickPutsAnEmptyCellAndErasesItAgain) {
    OpenBoard();
    Pointer->DoubleClick(At(6, 6));
    EXPECT_EQ(Form->Board.Cells(6, 6), 0);
    EXPECT_EQ(CellColourOnScreen(6, 6), clSilver);
    EXPECT_EQ(Form->DragMode, TDragMode::Erase);
}

// The pop-up menu opens without blocking the test: it is shown, not run modally.
TEST_F(PointerEditingTest, RightButtonAloneChangesNothingAndOpensThePopUpMenu) {
    OpenBoard();
    Living({{3, 3}});
    const TBoard before = Form->Board;
    const QImage picture = Form->PaintBox1->Image().copy();

    // The menu opens at the platform's moment: Windows opens it when the button comes up, X
    // when it goes down.
    const bool onRelease = QGuiApplication::platformName() == QLatin1String("windows");
    for (const QPoint at : {At(3, 3), At(8, 3)}) {
        Pointer->Press(at, Qt::RightButton);
        EXPECT_EQ(Form->PopupMenu1->isVisible(), !onRelease) << "after the press";
        Form->PopupMenu1->hide();
        Pointer->Release(at, Qt::RightButton);
        EXPECT_EQ(Form->PopupMenu1->isVisible(), onRelease) << "after the release";
        Form->PopupMenu1->hide();
    }
    EXPECT_EQ(Form->Board.Cells.Data, before.Cells.Data);
    EXPECT_EQ(Form->DragMode, TDragMode::Put);
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
}

// The state of the left button counts, not which button went down.
TEST_F(PointerEditingTest, AnotherButtonPressedWhileTheLeftIsHeldActsAsALeftPress) {
    OpenBoard();
    Living({{8, 3}});
    Pointer->Press(At(3, 3));
    EXPECT_EQ(Form->Board.Cells(3, 3), 1);

    Pointer->Press(At(8, 3), Qt::MiddleButton);
    EXPECT_EQ(Form->Board.Cells(8, 3), 0);
    EXPECT_EQ(Form->DragMode, TDragMode::Erase);
    Pointer->Move(At(9, 3));
    EXPECT_EQ(Form->Board.Cells(9, 3), 0) << "the drag erases from now on";
    Pointer->Release(At(9, 3), Qt::MiddleButton);
    Pointer->Release(At(9, 3));
}

// ---- Drags ----

struct TDragCase {
    const char* Name;
    std::int32_t Start;    // the value of the cell the press is on
    std::int32_t Expected; // what every cell the drag passes holds afterwards
    TColor Shown;
};

const TDragCase DragCases[] = {
    {"FromAnEmptyCellPuts", 0, 1, clBlack},
    {"FromALivingCellErases", 4, 0, clSilver},
};

class DragTest : public PointerEditingTest, public ::testing::WithParamInterface<TDragCase> {};

TEST_P(DragTest, EveryCellPassedOverTakesWhatThePressDid) {
    const TDragCase& c = GetParam();
    OpenBoard();
    // Along row 4: empty cells and living ones of different ages; a living cell starts again
    // at age 1 when a put drag passes it.
    Form->Board.Cells(3, 4) = c.Start;
    Form->Board.Cells(5, 4) = 5;
    Form->Board.Cells(7, 4) = 13;
    Form->Board.Cells(9, 4) = 2; // beyond the drag's end
    Form->Button4->Click();
    // What editing leaves alone: the step's marks and figures, and DrawCell's inputs.
    Form->Board.BornMarks(4, 4) = 1;
    Form->Board.DyingMarks(5, 4) = 1;
    const TBoard before = Form->Board;
    const auto figures =
        std::tuple(Form->Generation, Form->Edit1->text(), Form->Edit2->text(), Form->Edit3->text());
    const auto drawCellInputs = std::tuple(Form->CurX, Form->CurY, Form->DrawColour);

    Pointer->Press(At(3, 4));
    for (int x = 4; x <= 8; ++x) Pointer->Move(At(x, 4));
    Pointer->Release(At(8, 4));

    for (int x = 3; x <= 8; ++x) {
        EXPECT_EQ(Form->Board.Cells(x, 4), c.Expected) << "cell " << x;
        EXPECT_EQ(CellColourOnScreen(x, 4), c.Shown) << "cell " << x;
    }
    EXPECT_EQ(Form->Board.Cells(9, 4), 2);
    EXPECT_EQ(Form->Board.Cells(5, 5), 0) << "only the row the pointer passed";
    EXPECT_EQ(Form->Board.BornMarks.Data, before.BornMarks.Data);
    EXPECT_EQ(Form->Board.DyingMarks.Data, before.DyingMarks.Data);
    EXPECT_EQ(
        std::tuple(Form->Generation, Form->Edit1->text(), Form->Edit2->text(), Form->Edit3->text()),
        figures);
    EXPECT_EQ(std::tuple(Form->CurX, Form->CurY, Form->DrawColour), drawCellInputs);
}

void PrintTo(const TDragCase& c, std::ostream* os) {
    *os << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, ::testing::ValuesIn(DragCases),
                         [](const auto& info) { return info.param.Name; });

TEST_F(PointerEditingTest, ShiftPressPutsAndTheFirstShiftMovementErases) {
    OpenBoard();
    Pointer->Press(At(5, 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Form->Board.Cells(5, 5), 1);
    EXPECT_EQ(Form->DragMode, TDragMode::Put);

    Pointer->Move(At(5, 5) + QPoint(1, 0), Qt::ShiftModifier);
    EXPECT_EQ(Form->Board.Cells(5, 5), 0);
    EXPECT_EQ(CellColourOnScreen(5, 5), clSilver);
    EXPECT_EQ(Form->DragMode, TDragMode::Put) << "only a press sets the drag mode";

    // Without Shift the same drag puts again.
    Pointer->Move(At(6, 5));
    EXPECT_EQ(Form->Board.Cells(6, 5), 1);
    Pointer->Release(At(6, 5));
}

// A drag to the left of the paint box: the first S - 1 pixels still fall on column 1, then
// the hidden columns 0 to -5 of the board arrays, then positions off the board.
class LeftEdgeTest : public PointerEditingTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeftEdgeTest, DragPastTheLeftEdgeEditsColumnOneThenTheHiddenColumns) {
    OpenBoard(GetParam());
    const int s = S();
    const int y = At(1, 3).y();
    Pointer->Press(At(2, 3));

    Pointer->Move({-(s - 1), y});
    EXPECT_EQ(Form->Board.Cells(1, 3), 1);
    EXPECT_EQ(CellColourOnScreen(1, 3), clBlack);
    EXPECT_EQ(Status(), StatusFor(0, 2));

    for (int column = 0; column >= BoardMinX; --column) {
        Pointer->Move({(column - 1) * s, y});
        EXPECT_EQ(Form->Board.Cells(column, 3), 1) << "column " << column;
        EXPECT_EQ(Status(), StatusFor(column - 1, 2));
    }

    const TBoard before = Form->Board;
    for (const int x : {(BoardMinX - 1) * s - 1, (BoardMinX - 2) * s, -100 * s}) {
        Pointer->Move({x, y});
        EXPECT_EQ(Status(), StatusFor(x / s, 2));
    }
    EXPECT_EQ(Form->Board.Cells.Data, before.Cells.Data) << "no cell changes off the board";
    Pointer->Release({-100 * s, y});
}

INSTANTIATE_TEST_SUITE_P(CellSizes, LeftEdgeTest, ::testing::Values(1280, 800, 1024),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

TEST_F(PointerEditingTest, DragFarOutsideOnEverySideChangesNothingAndShowsThePosition) {
    OpenBoard(); // size 5
    Living({{1, 1}, {20, 20}});
    Pointer->Press(At(20, 20)); // an erasing drag: any cell it reached would change
    const TBoard before = Form->Board;

    const struct {
        QPoint At;
        const char* Status;
    } positions[] = {
        {{-100000, 12}, "X = -20000  Y = 2"},
        {{100000, 12}, "X = 20000  Y = 2"},
        {{12, -100000}, "X = 2  Y = -20000"},
        {{12, 100000}, "X = 2  Y = 20000"},
        {{-100000, -100000}, "X = -20000  Y = -20000"},
        {{100000, 100000}, "X = 20000  Y = 20000"},
        {{505, 12}, "X = 101  Y = 2"},
        {{12, -31}, "X = 2  Y = -6"},
    };
    for (const auto& p : positions) {
        Pointer->Move(p.At);
        EXPECT_EQ(Status(), p.Status);
    }
    EXPECT_EQ(Form->Board.Cells.Data, before.Cells.Data);
    Pointer->Release({100000, 100000});
    EXPECT_TRUE(Form->isVisible());
}

// A window taller than the board, as a maximised one on a tall screen: the paint box has rows
// below row 82.
TEST_F(PointerEditingTest, RowsBelowTheBoardOnATallPaintBoxChangeNothing) {
    OpenBoard(); // size 5: row 82 ends at pixel 410
    Form->SetClientSize(Form->ClientWidth(), 600);
    Settle();
    ASSERT_GT(Form->PaintBox1->height(), 90 * S());

    Pointer->Click(At(3, 83));
    EXPECT_EQ(Status(), StatusFor(2, 82));
    Pointer->Press(At(3, 82));
    EXPECT_EQ(Form->Board.Cells(3, 82), 1) << "the last row of the board arrays";
    const TBoard before = Form->Board;
    for (int row = 83; row <= 90; ++row) {
        Pointer->Move(At(3, row));
        EXPECT_EQ(Status(), StatusFor(2, row - 1));
    }
    Pointer->Release(At(3, 90));
    EXPECT_EQ(Form->Board.Cells.Data, before.Cells.Data);
}

// ---- Status text and movements without the left button ----

TEST_F(PointerEditingTest, EveryMovementWithNoButtonDownShowsTheCellAndEditsNothing) {
    OpenBoard(); // size 5
    Living({{3, 2}, {4, 2}, {5, 2}});
    Pointer->Click(At(3, 2)); // the last press erased: the drag mode is erase
    ASSERT_EQ(Form->DragMode, TDragMode::Erase);
    const TBoard before = Form->Board;

    const struct {
        QPoint At;
        const char* Status;
    } moves[] = {
        {{12, 7}, "X = 2  Y = 1"}, {{17, 7}, "X = 3  Y = 1"},      {{22, 9}, "X = 4  Y = 1"},
        {{4, 4}, "X = 0  Y = 0"},  {{120, 333}, "X = 24  Y = 66"},
    };
    for (const auto& m : moves) {
        Pointer->Move(m.At);
        EXPECT_EQ(Status(), m.Status);
    }
    Pointer->Move(At(4, 2), Qt::ShiftModifier);
    EXPECT_EQ(Status(), "X = 3  Y = 1");
    EXPECT_EQ(Form->Board.Cells.Data, before.Cells.Data)
        << "without the left button a movement neither puts nor erases";
    EXPECT_EQ(CellColourOnScreen(4, 2), clBlack);
}

// ---- During a run ----

TEST_F(PointerEditingTest, EditsLandBetweenTheStepsOfARun) {
    OpenBoard();
    Living({{30, 30}, {31, 30}, {30, 31}, {31, 31}}); // a block keeps the run alive
    Form->Normal1->Click();
    Form->Button2->Click();
    ASSERT_TRUE(Form->Timer1->Enabled());

    // A row of three drawn while the timer runs turns upright at the next step.
    const int generation = Form->Generation;
    Pointer->Press(At(10, 10));
    Pointer->Move(At(11, 10));
    Pointer->Move(At(12, 10));
    Pointer->Release(At(12, 10));
    ASSERT_EQ(Form->Generation, generation) << "the stroke was drawn between two steps";
    EXPECT_TRUE(Form->Timer1->Enabled());

    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Generation > generation; }, TimerDeadlineMs));
    EXPECT_EQ(Form->Board.Cells(11, 9), 2);
    EXPECT_EQ(Form->Board.Cells(11, 10), 2) << "the drawn cell aged like any other";
    EXPECT_EQ(Form->Board.Cells(11, 11), 2);
    EXPECT_EQ(Form->Board.Cells(10, 10), 0);
    EXPECT_EQ(Form->Board.Cells(12, 10), 0);
    EXPECT_TRUE(Form->Timer1->Enabled());
    Form->Button2->Click();
}

} // namespace
} // namespace quorvel::testing
