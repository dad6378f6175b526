/*
 * Checks a panel's geometry and colour: how its bevels narrow the client area, when a colour
 * change signals and repaints, and how a child given the client area follows it. Sizes are read
 * back directly, colours from a grab of the drawn panel.
 */
#include "platform/colour.h"
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace quorvel {
namespace {

TEST(Panel, BevelsAreOnePixelEachAndClientRectLiesInside) {
    struct TCase {
        TBevel inner, outer;
        int width;
    };
    const TCase cases[] = {
        {TBevel::None, TBevel::None, 0},
        {TBevel::None, TBevel::Raised, 1},
        {TBevel::Lowered, TBevel::None, 1},
        {TBevel::Lowered, TBevel::Lowered, 2},
    };
    for (const TCase& c : cases) {
        TPanel panel;
        panel.SetBevelInner(c.inner);
        panel.SetBevelOuter(c.outer);
        panel.resize(465, 385);
        EXPECT_EQ(panel.BevelWidth(), c.width);
        // With both bevels the result is QRect(2, 2, 461, 381).
        EXPECT_EQ(panel.ClientRect(),
                  QRect(c.width, c.width, 465 - 2 * c.width, 385 - 2 * c.width));
    }
}

TEST(Panel, ChangingToADifferentColourRepaintsAndSignalsOnce) {
    TPanel panel;
    panel.SetBevelInner(TBevel::Lowered);
    panel.SetBevelOuter(TBevel::Lowered);
    panel.resize(40, 30);
    QSignalSpy changes(&panel, &TPanel::colorChanged);

    panel.SetColor(clSilver);
    // Repeats the colour just set, so the count must stay at one.
    panel.SetColor(clSilver);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(panel.Color(), clSilver);
    panel.SetColor(clBlack);
    EXPECT_EQ(changes.count(), 2);

    const QImage shown = panel.grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 15), ToQColour(clBlack));
    EXPECT_EQ(shown.pixelColor(2, 2), ToQColour(clBlack)) << "first pixel inside the frame";
    // With two bevels, pixels 0 and 1 from each edge are frame, so (1, 1) lies on the inner bevel.
    EXPECT_NE(shown.pixelColor(1, 1), ToQColour(clBlack)) << "the bevel";
}

TEST(Panel, ChildrenGivenTheClientAreaFollowItsSize) {
    TPanel panel;
    panel.SetBevelOuter(TBevel::Lowered);
    panel.resize(100, 80);
    QWidget child(&panel);
    panel.FillClientArea(&child);
    EXPECT_EQ(child.geometry(), QRect(1, 1, 98, 78));

    // Added after the child was placed, so 196 x 146 comes out only if the new frame width is
    // used, not the one known to FillClientArea().
    panel.SetBevelInner(TBevel::Lowered);
    panel.show();
    panel.resize(200, 150);
    EXPECT_EQ(child.geometry(), QRect(2, 2, 196, 146));
}

} // namespace
} // namespace quorvel
