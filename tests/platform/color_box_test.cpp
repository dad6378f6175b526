/*
 * Drives a colour combo box by calls and by simulated input, checking what it lists, when it
 * reports a choice and what it paints while closed. Texts and colours are matched by row, so the
 * tests depend on the order of NamedColours. The closed box is checked by counting pixels in a
 * grabbed image, which needs no window on screen, whereas the popup has to be exposed before it
 * can be clicked.
 */
#include "platform/color_box.h"
#include "platform/colour.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

namespace quorvel {
namespace {

// Counts exact matches, so a pixel blended at a swatch's edge counts for neither colour.
int PixelsOf(const QImage& image, TColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == ToQColour(colour).rgb();
    return n;
}

TEST(ColorBox, OffersTheNamedColoursAsSwatchesWithNamesAUserReads) {
    // In the order of NamedColours, as row i is checked against both arrays. The size checks come
    // first and stop the test before the loop could read past either end.
    const char* const shownNames[] = {
        "Black", "Maroon", "Green",       "Olive",    "Navy",   "Purple",     "Teal",
        "Gray",  "Silver", "Red",         "Lime",     "Yellow", "Blue",       "Fuchsia",
        "Aqua",  "White",  "Money Green", "Sky Blue", "Cream",  "Medium Gray"};
    TColorBox box;
    ASSERT_EQ(box.count(), int(std::size(NamedColours)));
    ASSERT_EQ(box.count(), int(std::size(shownNames)));
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_EQ(box.itemText(i), QString::fromLatin1(shownNames[i]));
        EXPECT_FALSE(box.itemIcon(i).isNull()) << i;
        box.SetSelected(NamedColours[i].Value);
        EXPECT_EQ(box.Selected(), NamedColours[i].Value);
    }
    box.SetSelected(0x123456); // not a named colour: still selectable and read back
    EXPECT_EQ(box.Selected(), TColor(0x123456));
}

TEST(ColorBox, OnlyAUsersChoiceRunsTheChangeHandler) {
    TColorBox box;
    box.SetSelected(clGray);
    int changes = 0;
    box.SetOnChange([&] { ++changes; });

    box.SetSelected(clWhite);
    box.SetSelected(clBlack);
    EXPECT_EQ(changes, 0);

    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.Selected(), clMaroon); // the entry after clBlack

    // Choosing the selected entry again from the open list counts as a choice too.
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(box.currentIndex(), 0));
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Selected(), clMaroon);
}

TEST(ColorBox, ClosedBoxShowsTheSwatchOfTheSelectionWithoutItsName) {
    TColorBox box;
    box.resize(38, 22);
    box.SetSelected(clRed);
    const QImage red = box.grab().toImage();
    // A lower bound, as the frame and the arrow take an unstated part of the 38 by 22 pixels.
    EXPECT_GE(PixelsOf(red, clRed), 10 * 10);

    box.SetSelected(clLime);
    const QImage lime = box.grab().toImage();
    EXPECT_EQ(PixelsOf(lime, clRed), 0);
    EXPECT_EQ(PixelsOf(lime, clLime), PixelsOf(red, clRed)) << "the same swatch, recoloured";
}

} // namespace
} // namespace quorvel
