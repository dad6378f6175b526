// The offscreen platform stands in for a window manager: it tells a 2-pixel frame on every side
// as soon as the native window exists, and none for a frameless window. Windows tells its own
// frame (borders and title bar) as soon as the native window exists too; where no compositor
// hides the side and bottom borders (Wine), they count although Qt leaves them out.
#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace quorvel {
namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(WindowFrame, TheOuterSizeCountsTheFrameAndTheFrameStaysWhereTheWindowWasPlaced) {
    QWidget window;
    TWindowFrame frame(&window);
    window.move(30, 40);
    frame.SetOuterSize({300, 200});
    const QMargins before = frame.Margins();
    EXPECT_NE(before, QMargins()) << "known before the first showing";
    EXPECT_EQ(window.size(), QSize(300, 200).shrunkBy(before));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(frame.OuterGeometry(), QRect(30, 40, 300, 200));
    EXPECT_EQ(frame.Margins(), before);
}

TEST(WindowFrame, ANewFrameIsToldOnceAndTheFramesCornerStays) {
    QWidget window;
    TWindowFrame frame(&window);
    window.move(30, 40);
    frame.SetOuterSize({300, 200});
    int changes = 0;
    frame.SetOnChange([&] { ++changes; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    EXPECT_EQ(changes, 0) << "the frame it was sized for";

    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.show();
    window.resize(window.size()); // the platform tells the new frame with the next geometry
    window.move(window.pos() + QPoint(1, 0));
    Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.Margins(), QMargins());
    EXPECT_EQ(frame.OuterGeometry().topLeft(), QPoint(30, 40));
}

} // namespace
} // namespace quorvel
