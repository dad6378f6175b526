/*
 * Works Qt-based controls both from code and with simulated mouse and keys, and counts handler
 * calls to settle what each control reports. The check box and the track bar report a change of
 * value from either source and stay silent when the value is already set, while a button reports
 * every click. Mouse clicks come after show() and a wait for exposure; calls from code, and the
 * track bar's keys, work on widgets that are still hidden.
 */
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/primary_screen.h"
#include "platform/speed_button.h"
#include "platform/status_bar.h"
#include "platform/track_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusTipEvent>
#include <QTest>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace quorvel {
namespace {

TEST(CheckBox, HandlerRunsOnEveryRealChangeByCodeOrUser) {
    TCheckBox box(QStringLiteral("Color Mode"));
    // The mouse click below lands at the widget's centre, so the box is fitted to its text to have
    // something clickable there.
    box.resize(box.sizeHint());
    int clicks = 0;
    box.SetOnClick([&] { ++clicks; });

    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1) << "no change, no click";

    box.show(); // a user clicks what is shown, once the platform shows it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 2);

    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 3);
}

TEST(TrackBar, PositionStaysInRangeAndEachRealChangeRunsTheHandlerOnce) {
    TTrackBar bar;
    bar.SetRange(1, 1200);
    bar.SetPageSize(30);
    bar.SetPosition(200);
    std::vector<int> seen;
    // Recording the position, not just a count, shows that the handler already sees the new,
    // clamped value. It is set after SetPosition(200), so 200 is not in the list.
    bar.SetOnChange([&] { seen.push_back(bar.Position()); });

    bar.SetPosition(5000);
    bar.SetPosition(5000);
    bar.SetPosition(-3);
    bar.SetPosition(1);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_PageUp);
    // 5000 is clamped to 1200 and reported once, its repeat changing nothing. -3 becomes 1, so
    // setting 1 again is silent; Right then gives 2, and Page Up adds the page size: 2 + 30 = 32.
    EXPECT_EQ(seen, (std::vector<int>{1200, 1, 2, 32}));

    bar.SetRange(1, 8); // a range that leaves the position outside moves it to the nearer end
    bar.SetPosition(8);
    // A single 8: the new range already moved 32 to 8 and ran the handler, so SetPosition(8)
    // changes nothing.
    EXPECT_EQ(seen, (std::vector<int>{1200, 1, 2, 32, 8}));
}

TEST(TrackBar, TickMarksAtTheEndsOrAtEveryValue) {
    TTrackBar speed;
    // The interval for the ends is the length of the range, 1200 - 1 = 1199. The marks are chosen
    // before the range here and after it below, so either order of calls has to work.
    speed.SetTickMarks(TTickMarks::Ends);
    speed.SetRange(1, 1200);
    EXPECT_EQ(speed.tickInterval(), 1199);

    TTrackBar rule;
    rule.SetRange(1, 8);
    rule.SetTickMarks(TTickMarks::EveryValue);
    EXPECT_EQ(rule.tickInterval(), 1);
}

TEST(Buttons, ClickRunsTheHandlerAsAUserClickDoesEvenWhenHidden) {
    TSpeedButton speed;
    TButton button(QStringLiteral("START"));
    int speedClicks = 0, buttonClicks = 0;
    speed.SetOnClick([&] { ++speedClicks; });
    button.SetOnClick([&] { ++buttonClicks; });

    // Both are still hidden, and each call counts once; the mouse clicks bring the counts to 2.
    speed.Click();
    button.Click();
    speed.show(); // a user clicks what is shown, once the platform shows it
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&speed));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&speed, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(speedClicks, 2);
    EXPECT_EQ(buttonClicks, 2);

    EXPECT_EQ(speed.size(), QSize(25, 25));
    EXPECT_EQ(speed.focusPolicy(), Qt::NoFocus);
    button.SetTabStop(false);
    EXPECT_EQ(button.focusPolicy(), Qt::ClickFocus);
    button.SetTabStop(true);
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
}

TEST(StatusBar, SimpleTextSurvivesTheMenuHintsThatClearTemporaryMessages) {
    QMainWindow window;
    auto* bar = new TStatusBar;
    // The window takes ownership of the bar, so nothing here deletes it.
    window.setStatusBar(bar);
    window.show();
    bar->SetSimpleText(QStringLiteral("X = 3  Y = 4"));

    // The main window shows a status tip as a temporary message in its bar, and an empty tip
    // clears it. Such a message can hide the bar's own widgets, so the label's visibility is
    // checked as well as the text.
    QStatusTipEvent hint(QStringLiteral("a menu item's hint"));
    QApplication::sendEvent(&window, &hint);
    QStatusTipEvent cleared{QString()};
    QApplication::sendEvent(&window, &cleared);

    EXPECT_EQ(bar->SimpleText(), QStringLiteral("X = 3  Y = 4"));
    const auto* label = bar->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
}

TEST(PrimaryScreen, WidthIsThePlatformsScreenWidth) {
#ifdef _WIN32
    // The system's own measure of the primary screen (Wine's virtual desktop under the tests).
    EXPECT_EQ(PrimaryScreenWidth(), ::GetSystemMetrics(SM_CXSCREEN));
#else
    // The offscreen platform's one screen is 800 pixels wide unless configured otherwise.
    EXPECT_EQ(PrimaryScreenWidth(), 800);
#endif
}

} // namespace
} // namespace quorvel
