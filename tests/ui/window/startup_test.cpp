// The window as start-up leaves it: its size and layout for the screen it comes up on, and the
// state of the unit and of the controls before the user does anything.

#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/menu_item.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <optional>

namespace quorvel::testing {
namespace {

struct TScreenCase {
    int ScreenWidth;
    std::optional<QSize> OuterSize;  // menu bar included
    std::optional<QSize> ClientSize; // below the menu bar
    int Panel1Width;
    TCellGeometry Geometry;
};

void PrintTo(const TScreenCase& c, std::ostream* os) {
    *os << "screen " << c.ScreenWidth;
}

const TScreenCase ScreenCases[] = {
    {800, QSize(800, 572), std::nullopt, 631, {7, 0}},
    {1024, QSize(1024, 740), std::nullopt, 855, {10, 1}},
    {1280, std::nullopt, QSize(631, 404), 465, {5, 0}},
    {640, std::nullopt, QSize(631, 404), 465, {5, 0}},
};

class StartupLayoutTest : public TFormFixture, public ::testing::WithParamInterface<TScreenCase> {};

TEST_P(StartupLayoutTest, SizesTheWindowAndLaysOutTheColumnForTheScreen) {
    const TScreenCase& c = GetParam();
    TForm1& f = Open(c.ScreenWidth);

    EXPECT_EQ(f.OuterGeometry().topLeft(), QPoint(0, 0)) << "the frame's top-left corner";
    // The outer size counts the frame, whatever its borders on the platform.
    if (c.OuterSize) {
        EXPECT_EQ(f.OuterGeometry(), QRect(QPoint(0, 0), *c.OuterSize));
    }
    if (c.ClientSize) {
        EXPECT_EQ(QSize(f.ClientWidth(), f.ClientHeight()), *c.ClientSize);
    }
    EXPECT_EQ(f.minimumSize(), f.size()) << "the frame cannot resize the window";
    EXPECT_EQ(f.maximumSize(), f.size());

    // The client area is the window below its menu bar, whatever the frame took.
    const int menuHeight = f.MainMenu1->height();
    EXPECT_EQ(f.MainMenu1->geometry(), QRect(0, 0, f.width(), menuHeight));
    EXPECT_EQ(f.ClientWidth(), f.width());
    EXPECT_EQ(f.ClientHeight(), f.height() - menuHeight);
    EXPECT_EQ(f.ClientArea->geometry(), QRect(0, menuHeight, f.ClientWidth(), f.ClientHeight()));

    const int boardHeight = f.ClientHeight() - 19;
    EXPECT_EQ(f.StatusBar1->geometry(), QRect(0, boardHeight, f.ClientWidth(), 19));
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, c.Panel1Width, boardHeight));
    EXPECT_EQ(f.Panel7->geometry(), QRect(f.ClientWidth() - 159, 0, 159, boardHeight));

    const QRect insideFrame = QRect(QPoint(0, 0), f.Panel1->size()).adjusted(2, 2, -2, -2);
    EXPECT_EQ(f.PaintBox1->geometry(), insideFrame);
    EXPECT_EQ(f.PaintBox1->Image().size(), insideFrame.size());
    for (QPlainTextEdit* memo : {f.Memo1, f.Memo2, f.Memo3}) {
        EXPECT_EQ(memo->geometry(), insideFrame);
        EXPECT_FALSE(memo->isVisible());
    }
    EXPECT_EQ(f.Geometry(), c.Geometry);

    EXPECT_EQ(f.Panel5->geometry(), QRect(0, 0, 159, 121));
    EXPECT_EQ(f.PageControl1->geometry(), QRect(0, 126, 159, 233));
    for (TPanel* page : {f.Panel3, f.Panel2, f.Panel4}) {
        EXPECT_EQ(page->size(), QSize(151, 205));
        EXPECT_TRUE(page->parentWidget()->rect().contains(page->geometry()))
            << "the page's panel lies within its tab sheet";
    }
    EXPECT_EQ(f.Panel9->geometry(), QRect(0, 362, 159, boardHeight - 362))
        << "from 3 px below the page control to the bottom of the column";
    EXPECT_EQ(f.Panel10->geometry(), QRect(3, 3, 159 - 6, boardHeight - 362 - 6));
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupLayoutTest, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) {
                             return "Width" + std::to_string(info.param.ScreenWidth);
                         });

class SmallestViewTest : public TFormFixture {};

// The cells the RLE conversion centres a pattern on are those this window shows whole.
TEST_F(SmallestViewTest, ShowsWholeTheCellsPatternsAreCentredOn) {
    TForm1& f = Open(1280);
    ASSERT_EQ(f.Geometry(), SmallestCellGeometry);
    EXPECT_EQ(LastWholeCell(f.Geometry(), f.PaintBox1->width(), f.PaintBox1->height()),
              SmallestViewLastCell);
    EXPECT_EQ(SmallestViewLastCell, (TBoardCell{92, 76}));
}

class WindowFrameTest : public TFormFixture {};

// The column below the page control and the board fill whatever client area the frame leaves.
void ExpectLayoutFollowsTheClientArea(TForm1& f) {
    const int boardHeight = f.ClientHeight() - 19;
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 855, boardHeight));
    EXPECT_EQ(f.Panel7->geometry(), QRect(f.ClientWidth() - 159, 0, 159, boardHeight));
    EXPECT_EQ(f.PaintBox1->Image().size(), f.Panel1->size() - QSize(4, 4));
    EXPECT_EQ(f.Panel9->geometry(), QRect(0, 362, 159, boardHeight - 362));
    EXPECT_EQ(f.Panel10->geometry(), QRect(3, 3, 153, boardHeight - 362 - 6));
}

// The frame the platform draws: offscreen's 2 pixels on every side, or Windows' borders and
// title bar, both known before the first showing. Under Wine the side and bottom borders are
// drawn and count; Windows' compositor keeps them invisible, and Qt leaves them out.
QMargins FrameOf(const TForm1& f) {
    const QRect outer = f.OuterGeometry();
    const QRect client = f.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

TEST_F(WindowFrameTest, AFrameKnownBeforeTheFirstShowingIsLeftOutOfTheClientArea) {
    TForm1& f = Build(1024);
    const QMargins frame = FrameOf(f);
    EXPECT_NE(frame, QMargins());
    const QSize client = QSize(1024, 740).shrunkBy(frame);
    EXPECT_EQ(f.size(), client) << "sized before it is first shown";
    f.show();
    Settle();
    EXPECT_EQ(f.OuterGeometry(), QRect(0, 0, 1024, 740));
    EXPECT_EQ(f.size(), client) << "the showing changes nothing";
    ExpectLayoutFollowsTheClientArea(f);
}

TEST_F(WindowFrameTest, WhenTheFrameChangesTheOuterSizeHoldsAndTheLayoutFollows) {
    TForm1& f = Open(1024);
    // Without a frame the window is its outer size; with one again it shrinks back.
    for (const bool frameless : {true, false}) {
        SCOPED_TRACE(frameless ? "frameless" : "framed");
        f.setWindowFlag(Qt::FramelessWindowHint, frameless);
        f.show();
        // The offscreen platform, as a window manager does, tells the new frame with the next
        // move of the window.
        f.move(10, 10);
        Settle();
        EXPECT_EQ(FrameOf(f).isNull(), frameless);
        EXPECT_EQ(f.OuterGeometry().size(), QSize(1024, 740));
        EXPECT_EQ(f.size(), QSize(1024, 740).shrunkBy(FrameOf(f)));
        ExpectLayoutFollowsTheClientArea(f);
    }
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

TEST_F(WindowFrameTest, TheBuiltSizeIsTheClientsOwnWhateverTheFrame) {
    TForm1& f = Open(1280);
    EXPECT_EQ(QSize(f.ClientWidth(), f.ClientHeight()), QSize(631, 404));
    f.setWindowFlag(Qt::FramelessWindowHint, true);
    f.show();
    Settle();
    EXPECT_EQ(QSize(f.ClientWidth(), f.ClientHeight()), QSize(631, 404));
}

class StartupStateTest : public TFormFixture {};

TEST_F(StartupStateTest, ComesUpStoppedOnAnEmptyBoardAfterOneStep) {
    TForm1& f = Open();

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quorvel 2.0"));
    EXPECT_EQ(f.LanguageCode, "ua");
    EXPECT_EQ(f.SpeedButton11->text(), QStringLiteral("UA"));
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);

    for (QLineEdit* box : {f.Edit1, f.Edit2, f.Edit3}) EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Generation, 1);
    EXPECT_EQ(f.BirthCap, 1);
    EXPECT_EQ(f.DragMode, TDragMode::Put);
    EXPECT_EQ(f.AgePalette.Colours, StartAgePalette().Colours);
    for (std::int32_t value : f.Board.Cells.Data) ASSERT_EQ(value, 0);

    EXPECT_FALSE(f.Grid1->Checked());
    EXPECT_FALSE(f.Grid1->Action()->isChecked());
    for (TMenuItem* preset : {f.Low1, f.Normal1, f.Fast1}) EXPECT_FALSE(preset->Checked());

    EXPECT_EQ(f.Button2->text(), QStringLiteral("START"));
    EXPECT_TRUE(f.SpeedButton6->isVisible());
    EXPECT_FALSE(f.SpeedButton7->isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Interval(), 200);
    EXPECT_EQ(f.TrackBar1->Position(), 200);

    // The first paint event has filled the board in the panel's colour, with no grid.
    EXPECT_EQ(f.Panel1->Color(), clSilver);
    const QImage& image = f.PaintBox1->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(PixelAt(x, y), clSilver) << x << "," << y;

    QTest::mouseClick(f.SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("1")) << "the first step the user makes";
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Generation, 1) << "the board is still empty";
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

} // namespace
} // namespace quorvel::testing
