/*
 * Drives a paint box on a framed panel through Qt's event loop and checks when its paint handler
 * runs, what the image holds by then and what the mouse handlers receive. The fixture's handlers
 * record into counters and vectors that the tests read. Tests after the first call
 * ShowAndSettle(), so the paint of the first showing is delivered and the count is back at zero.
 * Paint events are queued: a test causes one, then lets processEvents() deliver it before it reads
 * the count.
 */
#include "platform/colour.h"
#include "platform/paint_box.h"
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace quorvel {
namespace {

// The board area as the window builds it: a panel with a 2-px frame and the paint box on it.
class PaintBoxTest : public ::testing::Test {
protected:
    PaintBoxTest() : box(&panel) {
        panel.SetBevelInner(TBevel::Lowered);
        panel.SetBevelOuter(TBevel::Lowered);
        panel.SetColor(clSilver);
        // Leaves the box 96 x 76 inside the 2-px frame, unless the platform widens the window.
        panel.resize(100, 80);
        box.SetOnPaint([this] {
            ++paints;
            // Sampled within the handler, so a test can tell what the image held at that moment
            // and not merely afterwards.
            colourAtPaint = box.Image().pixelColor(5, 5);
        });
        box.SetOnMouseDown([this](const TMouseEvent& e) { downs.push_back(e); });
        box.SetOnMouseMove([this](const TMouseEvent& e) { moves.push_back(e); });
    }

    // Uses up the paint of the first showing, so that later counts hold only what the test itself
    // causes. A failed ASSERT leaves this helper only; the calling test goes on.
    void ShowAndSettle() {
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        QCoreApplication::processEvents();
        paints = 0;
    }

    // Null until the panel has a native window, so it is of use only after a showing.
    QWindow* Window() { return panel.windowHandle(); }
    // QTest's window functions take window coordinates: box point (10, 12) becomes (12, 14) behind
    // the 2-px frame.
    QPoint InWindow(int x, int y) { return box.mapTo(&panel, QPoint(x, y)); }

    // Must stay declared before the box: members are built in this order and destroyed in reverse,
    // so the box has a live parent at its start and has left it before the panel deletes its
    // remaining children.
    TPanel panel;
    TPaintBox box;
    int paints = 0;
    QColor colourAtPaint;
    std::vector<TMouseEvent> downs, moves;
};

TEST_F(PaintBoxTest, EachShowingRaisesOnePaintEventAfterTheCurrentHandler) {
    panel.show();
    EXPECT_EQ(paints, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);
    // Inside the 2-px frame of the panel as shown: Windows widens a window narrower than its
    // title bar needs, so the 100 x 80 asked for may come out wider.
    const QRect inside = panel.rect().adjusted(2, 2, -2, -2);
    EXPECT_EQ(box.geometry(), inside);
    EXPECT_EQ(box.Image().size(), inside.size());
    EXPECT_EQ(box.Image().format(), QImage::Format_RGB32);

    panel.hide();
    QCoreApplication::processEvents();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 2) << "the platform asks for the picture again";
}

TEST_F(PaintBoxTest, RequestsCoalesceIntoOnePaintEvent) {
    ShowAndSettle();
    box.RequestPaintEvent();
    box.RequestPaintEvent();
    box.RequestPaintEvent();
    // Three requests have only queued an event; the handler must not run inside the request.
    EXPECT_EQ(paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);
    // A second pass shows that no further event was left in the queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);

    box.RequestPaintEvent(); // a request after the event raises a new one
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 2);
}

TEST_F(PaintBoxTest, PanelColourChangeFillsTheImageBeforeTheHandlerRuns) {
    ShowAndSettle();
    // Blue stands for an old picture: the handler can see black at (5, 5) only if the fill came
    // before it.
    box.Image().fill(Qt::blue);
    panel.SetColor(clBlack);
    panel.SetColor(clBlack);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(colourAtPaint, ToQColour(clBlack));

    panel.SetColor(clBlack); // the colour it already has: nothing happens
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintBoxTest, ScreenShowsTheImageAfterAFlush) {
    ShowAndSettle();
    box.Image().setPixelColor(10, 10, Qt::red);
    // The rectangle covers just the changed pixel; its neighbour must still show the panel's
    // silver.
    box.Flush(QRect(10, 10, 1, 1));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(11, 10), ToQColour(clSilver));
}

TEST_F(PaintBoxTest, ResizeReallocatesTheImageAndRaisesAPaintEvent) {
    ShowAndSettle();
    QSignalSpy reallocated(&box, &TPaintBox::imageReallocated);
    panel.resize(200, 150);
    // The image is replaced within resize() itself, at 200 - 4 by 150 - 4 pixels, while the paint
    // event waits for the event loop.
    EXPECT_EQ(reallocated.count(), 1);
    EXPECT_EQ(box.Image().size(), QSize(196, 146));
    EXPECT_EQ(paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintBoxTest, PressReportsPositionButtonHeldButtonsAndKeys) {
    ShowAndSettle();
    QTest::mousePress(Window(), Qt::LeftButton, Qt::ShiftModifier, InWindow(10, 12));
    ASSERT_EQ(downs.size(), 1u);
    const TMouseEvent& e = downs[0];
    EXPECT_EQ(e.X, 10);
    EXPECT_EQ(e.Y, 12);
    EXPECT_EQ(e.Button, Qt::LeftButton);
    EXPECT_TRUE(e.LeftDown);
    EXPECT_FALSE(e.RightDown);
    EXPECT_FALSE(e.MiddleDown);
    EXPECT_TRUE(e.ShiftKey);
    EXPECT_FALSE(e.CtrlKey);
    EXPECT_FALSE(e.AltKey);
    // Ends the press, so that no button stays down for the next test.
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::ShiftModifier, InWindow(10, 12));
}

TEST_F(PaintBoxTest, DoubleClickArrivesAsASecondPress) {
    ShowAndSettle();
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(20, 20));
    // QTest sends press, release, press, release, and Qt delivers the second press as a
    // double-click event, which must reach the mouse-down handler too.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1].X, 20);
    EXPECT_EQ(downs[1].Button, Qt::LeftButton);
    EXPECT_TRUE(downs[1].LeftDown);
}

TEST_F(PaintBoxTest, MovesArriveWithoutButtonsAndDuringADragBeyondTheBox) {
    ShowAndSettle();
    QTest::mouseMove(Window(), InWindow(30, 40));
    // Qt widgets get moves without a held button only when mouse tracking is on, so this fails if
    // the box does not have it.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].X, 30);
    EXPECT_EQ(moves[0].Y, 40);
    EXPECT_EQ(moves[0].Button, Qt::NoButton);
    EXPECT_FALSE(moves[0].LeftDown);

    // The press makes the box the receiver of later moves, in its own coordinates even outside it:
    // (-1, 40) is panel point (1, 42), on the frame.
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(30, 40));
    QTest::mouseMove(Window(), InWindow(-1, 40));   // onto the panel's frame, off the box
    QTest::mouseMove(Window(), InWindow(150, 120)); // past the window's edge
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1].X, -1);
    EXPECT_TRUE(moves[1].LeftDown);
    EXPECT_EQ(moves[2].X, 150);
    EXPECT_EQ(moves[2].Y, 120);
    EXPECT_TRUE(moves[2].LeftDown);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(150, 120));
}

TEST_F(PaintBoxTest, RightClickReachesMouseDownFirstThenOpensThePopupMenu) {
    QMenu menu;
    menu.addAction(QStringLiteral("Start"));
    box.SetPopupMenu(&menu);
    // Starts true, so only a handler that ran while the menu was closed can clear it.
    bool menuOpenAtPress = true;
    // Replaces the fixture's handler, so it has to record the press itself.
    box.SetOnMouseDown([&](const TMouseEvent& e) {
        downs.push_back(e);
        menuOpenAtPress = menu.isVisible();
    });
    ShowAndSettle();

    // X11 opens a context menu at the press, Windows at the release (as the old toolkit did
    // there): either way after the mouse-down handler.
    QTest::mousePress(Window(), Qt::RightButton, {}, InWindow(15, 15));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].Button, Qt::RightButton);
    EXPECT_TRUE(downs[0].RightDown);
    EXPECT_FALSE(menuOpenAtPress);
    QTest::mouseRelease(Window(), Qt::RightButton, {}, InWindow(15, 15));
    // Polls because the moment of opening differs between platforms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000));
    menu.close();
}

} // namespace
} // namespace quorvel
