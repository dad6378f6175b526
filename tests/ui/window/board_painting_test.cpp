// The board as the paint box's image shows it: cell fills and their gaps at the three cell sizes,
// full repaints, the grid, the user's colour choices and the deferred paint event.

#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/menu_item.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QApplication>
#include <QExposeEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

namespace quorvel::testing {
namespace {

std::string Hex(TColor c) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
    return text;
}

class BoardPaintingTest : public TFormFixture {
protected:
    // The first pixel of the image, row by row, whose colour is not `expected`(x, y); empty when
    // every pixel is right.
    std::string WrongPixel(const std::function<TColor(int, int)>& expected) const {
        const QImage& image = Form->PaintBox1->Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const TColor want = expected(x, y);
                const TColor got = PixelAt(x, y);
                if (got != want)
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                           Hex(got) + ", not " + Hex(want);
            }
        }
        return {};
    }

    // Whether pixel (x, y) lies inside the fill of a living cell.
    bool InLivingFill(int x, int y) const {
        const int s = Form->CellSize;
        const int g = Form->CellGap;
        const int cx = x / s + 1, cy = y / s + 1;
        const bool inside = x % s > g && x % s < s - g && y % s > g && y % s < s - g;
        return inside && cx <= BoardMaxX && cy <= BoardMaxY && Form->Board.Cells(cx, cy) != 0;
    }

    // The picture of the board: living cells in the cell colour over `background`, and with
    // `grid` the minor lines in the grid colour and every fifth line in the cell colour.
    std::function<TColor(int, int)> Picture(bool grid, TColor background) const {
        return [this, grid, background](int x, int y) {
            const int s = Form->CellSize;
            const bool major = x % (5 * s) == 0 || y % (5 * s) == 0;
            const bool minor = x % s == 0 || y % s == 0;
            if (grid && major) return Form->CellColour();
            if (grid && minor) return Form->GridColour();
            return InLivingFill(x, y) ? Form->CellColour() : background;
        };
    }

    void Put(int x, int y, std::int32_t value = 1) { Form->Board.Cells(x, y) = value; }
};

// ---- Fills ----

struct TFillCase {
    int ScreenWidth;
    int CellX, CellY;
    int FirstX, LastX; // the pixels the cell's fill covers across
    int FirstY, LastY; // and down
};

void PrintTo(const TFillCase& c, std::ostream* os) {
    *os << "screen " << c.ScreenWidth;
}

const TFillCase FillCases[] = {
    {1280, 2, 1, 6, 9, 1, 4},   // size 5, gap 0
    {800, 3, 2, 15, 20, 8, 13}, // size 7, gap 0
    {1024, 1, 1, 2, 8, 2, 8},   // size 10, gap 1: pixels 1 and 9 stay in the panel's colour
};

class CellFillTest : public BoardPaintingTest, public ::testing::WithParamInterface<TFillCase> {};

TEST_P(CellFillTest, FillsTheCellInsideItsSquareAndLeavesTheGapsInThePanelsColour) {
    const TFillCase& c = GetParam();
    Open(c.ScreenWidth);
    const int s = Form->CellSize;
    // The right-hand neighbour lives too: the line pixel between the two stays clear.
    Put(c.CellX, c.CellY);
    Put(c.CellX + 1, c.CellY);
    Form->Button4->Click();

    for (int y = 0; y <= c.CellY * s; ++y) {
        for (int x = 0; x <= (c.CellX + 1) * s; ++x) {
            const bool across =
                (x >= c.FirstX && x <= c.LastX) || (x >= c.FirstX + s && x <= c.LastX + s);
            const bool down = y >= c.FirstY && y <= c.LastY;
            ASSERT_EQ(PixelAt(x, y), across && down ? clBlack : clSilver) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, CellFillTest, ::testing::ValuesIn(FillCases),
                         [](const auto& info) {
                             return "Width" + std::to_string(info.param.ScreenWidth);
                         });

// ---- Full repaints ----

TEST_F(BoardPaintingTest, FullRepaintShowsEveryNonZeroValueAsLiving) {
    Open();
    const std::int32_t values[] = {1, 7, 13, 57, -1, INT_MIN, INT_MAX};
    for (int i = 0; i < int(std::size(values)); ++i) Put(2 + 2 * i, 3, values[i]);
    Form->Button4->Click();
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(CellColourOnScreen(2 + 2 * i, 3), clBlack) << "value " << values[i];
    EXPECT_EQ(WrongPixel(Picture(false, clSilver)), "");
}

TEST_F(BoardPaintingTest, CellsOfTheMarginsNeverShow) {
    Open();
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y)
            if (x <= 0 || y <= 0) Put(x, y);
    Form->Button4->Click();
    EXPECT_EQ(WrongPixel([](int, int) { return clSilver; }), "");
}

TEST_F(BoardPaintingTest, FullRepaintIgnoresAgesUntilTheNextStepPaintsThem) {
    Open();
    // A block of four keeps living under the start rule; its cells have different ages.
    Put(5, 5, 3);
    Put(6, 5, 6);
    Put(5, 6, 9);
    Put(6, 6, 12);
    Form->CheckBox8->SetChecked(true); // colour mode: white cells on black
    Settle();                          // the panel's new colour repaints the whole board
    for (auto [x, y] : {std::pair{5, 5}, {6, 5}, {5, 6}, {6, 6}})
        EXPECT_EQ(CellColourOnScreen(x, y), clWhite) << x << "," << y;

    QTest::mouseClick(Form->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(CellColourOnScreen(5, 5), Form->AgePalette[4]);
    EXPECT_EQ(CellColourOnScreen(6, 5), Form->AgePalette[7]);
    EXPECT_EQ(CellColourOnScreen(5, 6), Form->AgePalette[10]);
    EXPECT_EQ(CellColourOnScreen(6, 6), Form->AgePalette[13]);
}

// ---- Grid ----

class GridTest : public BoardPaintingTest, public ::testing::WithParamInterface<int> {};

TEST_P(GridTest, ShowsEveryLineAndEveryFifthInTheCellColourThenErasesThem) {
    Open(GetParam());
    for (auto [x, y] : {std::pair{1, 1}, {5, 5}, {6, 6}, {11, 2}}) Put(x, y);
    Form->Button4->Click();

    QTest::mouseClick(Form->SpeedButton5, Qt::LeftButton);
    EXPECT_TRUE(Form->Grid1->Checked());
    EXPECT_TRUE(Form->Grid1->Action()->isChecked()) << "the mark the menu shows";
    EXPECT_EQ(WrongPixel(Picture(true, clSilver)), "");

    // A full repaint keeps a shown grid.
    Form->Button4->Click();
    EXPECT_TRUE(Form->Grid1->Checked());
    EXPECT_EQ(WrongPixel(Picture(true, clSilver)), "");

    QTest::mouseClick(Form->SpeedButton5, Qt::LeftButton);
    EXPECT_FALSE(Form->Grid1->Checked());
    EXPECT_EQ(WrongPixel(Picture(false, clSilver)), "") << "every line pixel in the background";
}

INSTANTIATE_TEST_SUITE_P(CellSizes, GridTest, ::testing::Values(800, 1024, 1280),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

// ---- Colour choices ----

class BackgroundChoiceTest : public BoardPaintingTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(BackgroundChoiceTest, RepaintsTheWholeBoardInTheNewBackgroundThroughThePanel) {
    const bool grid = GetParam();
    Open();
    Put(3, 3);
    Put(4, 3);
    Form->Button4->Click();
    if (grid) Form->SpeedButton5->Click();

    ChooseColour(Form->ColorBox3, clYellow);
    EXPECT_EQ(Form->Panel1->Color(), clYellow);
    EXPECT_EQ(PixelAt(2, 2), clSilver) << "the panel repaints once the choice is handled";
    Settle();
    EXPECT_EQ(Form->Grid1->Checked(), grid);
    EXPECT_EQ(WrongPixel(Picture(grid, clYellow)), "");
}

INSTANTIATE_TEST_SUITE_P(Grid, BackgroundChoiceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

TEST_F(BoardPaintingTest, ChoosingTheBackgroundThePanelHasRepaintsNothing) {
    Open();
    Put(4, 4); // in the board arrays, not yet on the screen
    ChooseColour(Form->ColorBox3, clSilver);
    Settle();
    EXPECT_EQ(CellColourOnScreen(4, 4), clSilver);

    ChooseColour(Form->ColorBox3, clAqua);
    Settle();
    EXPECT_EQ(CellColourOnScreen(4, 4), clBlack);
}

TEST_F(BoardPaintingTest, GridAndCellColourChoicesRepaintAtOnce) {
    Open();
    Put(3, 3);
    const int s = Form->CellSize;

    // Grid hidden: the cells come back, the new grid colour waits for the grid.
    ChooseColour(Form->ColorBox1, clBlue);
    EXPECT_EQ(CellColourOnScreen(3, 3), clBlack);
    EXPECT_FALSE(Form->Grid1->Checked());
    EXPECT_EQ(PixelAt(s, 2), clSilver);

    Put(6, 3);
    ChooseColour(Form->ColorBox2, clRed);
    EXPECT_EQ(CellColourOnScreen(3, 3), clRed);
    EXPECT_EQ(CellColourOnScreen(6, 3), clRed);
    EXPECT_EQ(WrongPixel(Picture(false, clSilver)), "");

    // Grid shown: its lines follow each choice.
    Form->SpeedButton5->Click();
    ChooseColour(Form->ColorBox1, clGreen);
    EXPECT_EQ(PixelAt(s, 2), clGreen);
    ChooseColour(Form->ColorBox2, clNavy);
    EXPECT_EQ(PixelAt(0, 2), clNavy);
    EXPECT_EQ(PixelAt(5 * s, 2), clNavy);
    EXPECT_EQ(CellColourOnScreen(3, 3), clNavy);
    EXPECT_TRUE(Form->Grid1->Checked());
    EXPECT_EQ(WrongPixel(Picture(true, clSilver)), "");
}

// ---- Paint events ----

TEST_F(BoardPaintingTest, FirstShowingFillsWithThePanelsColourThenRepaintsAfterTheEvent) {
    Build();
    Put(2, 2);
    Form->show();
    EXPECT_EQ(CellColourOnScreen(2, 2), clSilver) << "the paint event waits for the loop";
    Form->PaintBox1->Image().setPixel(1, 1, qRgb(255, 0, 0)); // a stray paint since the show
    Settle();
    EXPECT_EQ(CellColourOnScreen(2, 2), clBlack);
    EXPECT_EQ(WrongPixel(Picture(false, clSilver)), "");
}

// Whenever the platform asks the board to paint itself, the picture is rebuilt from the cells:
// the age colours and born marks of the last step give way to the cell colour. The paint that
// follows every step only shows what the step painted.
struct TPlatformPaintCase {
    const char* Name;
    std::function<void(TForm1&)> Happen;
    bool Rebuilds;
};

void PrintTo(const TPlatformPaintCase& c, std::ostream* os) {
    *os << c.Name;
}

const TPlatformPaintCase PlatformPaintCases[] = {
    {"ShownAgainAfterHiding",
     [](TForm1& f) {
         f.hide();
         f.show();
     },
     true},
    {"RestoredAfterMinimising",
     [](TForm1& f) {
         f.showMinimized();
         QCoreApplication::processEvents();
         f.showNormal();
     },
     true},
    {"Exposed",
     [](TForm1& f) {
         QExposeEvent expose(QRegion(QRect(QPoint(), f.size())));
         QCoreApplication::sendEvent(f.windowHandle(), &expose);
     },
     true},
    {"ExposedWithoutARegion",
     [](TForm1& f) {
         QExposeEvent expose{QRegion()};
         QCoreApplication::sendEvent(f.windowHandle(), &expose);
     },
     true},
    // Another window shrinking beside the board uncovers strips of the column, one pixel wide;
    // the same strip over the board's last pixel column reaches the board.
    {"ExposedBesideTheBoard",
     [](TForm1& f) {
         const QPoint box = f.PaintBox1->mapTo(&f, QPoint());
         QExposeEvent expose(QRegion(box.x() + f.PaintBox1->width(), 0, 1, f.height()));
         QCoreApplication::sendEvent(f.windowHandle(), &expose);
     },
     false},
    {"ExposedAtTheBoardsEdge",
     [](TForm1& f) {
         const QPoint box = f.PaintBox1->mapTo(&f, QPoint());
         QExposeEvent expose(QRegion(box.x() + f.PaintBox1->width() - 1, box.y(), 1, 1));
         QCoreApplication::sendEvent(f.windowHandle(), &expose);
     },
     true},
    {"FocusGoneToAnotherWindow",
     [](TForm1&) {
         QWidget other;
         other.show();
         QApplication::setActiveWindow(&other);
         QCoreApplication::processEvents();
     },
     false},
    {"OrdinaryPaint", [](TForm1& f) { f.PaintBox1->repaint(); }, false},
    {"UpdateRequest",
     [](TForm1& f) {
         QEvent request(QEvent::UpdateRequest);
         QCoreApplication::sendEvent(f.windowHandle(), &request);
     },
     false},
};

class PlatformPaintTest : public BoardPaintingTest,
                          public ::testing::WithParamInterface<TPlatformPaintCase> {};

TEST_P(PlatformPaintTest, RebuildsThePictureFromTheCellsOnlyWhenThePlatformAsks) {
    Open();
    // A blinker with colour mode and born cells highlighted: after a step its middle cell shows
    // its age and the two new ends the born colour.
    Put(10, 9);
    Put(10, 10);
    Put(10, 11);
    Form->CheckBox8->SetChecked(true);
    Form->CheckBox1->SetChecked(true);
    Settle();
    Form->SpeedButton8->Click();
    Settle();
    ASSERT_NE(CellColourOnScreen(10, 10), Form->CellColour());
    ASSERT_EQ(CellColourOnScreen(9, 10), Form->BornColour());

    GetParam().Happen(*Form);
    Settle();

    if (GetParam().Rebuilds) {
        EXPECT_EQ(WrongPixel(Picture(false, Form->BackgroundColour())), "");
    } else {
        EXPECT_NE(CellColourOnScreen(10, 10), Form->CellColour());
        EXPECT_EQ(CellColourOnScreen(9, 10), Form->BornColour());
    }
}

INSTANTIATE_TEST_SUITE_P(PaintEvents, PlatformPaintTest, ::testing::ValuesIn(PlatformPaintCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Steps ----

TEST_F(BoardPaintingTest, StepPaintsItsCellsOntoTheBoard) {
    Open();
    Put(10, 9);
    Put(10, 10);
    Put(10, 11);
    Form->Button4->Click();

    QTest::mouseClick(Form->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(CellColourOnScreen(9, 10), clBlack);
    EXPECT_EQ(CellColourOnScreen(10, 10), clBlack);
    EXPECT_EQ(CellColourOnScreen(11, 10), clBlack);
    EXPECT_EQ(CellColourOnScreen(10, 9), clSilver);
    EXPECT_EQ(CellColourOnScreen(10, 11), clSilver);
    EXPECT_EQ(WrongPixel(Picture(false, clSilver)), "");
}

} // namespace
} // namespace quorvel::testing
