// Exposes as an X server sends them: another window mapped over part of the main window and
// unmapped again uncovers that part. Only what the board loses brings its picture back from the
// cells; a window closing beside the board keeps the colours of the last step.

#include "tests/support/form_fixture.h"

#include "platform/check_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QTest>
#include <QWidget>

namespace quorvel::testing {
namespace {

class WindowExposesTest : public TFormFixture {
protected:
    // A blinker after one step with colour mode and born cells on: its middle cell shows its age,
    // its new ends the born colour; a rebuilt picture shows all three in the cell colour.
    void OpenWithAStepPainted() {
        Open(1024);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QTest::qWait(300); // the first exposes of a new window come in several parts
        Settle();
        for (int y : {9, 10, 11}) Form->Board.Cells(10, y) = 1;
        Form->CheckBox8->SetChecked(true);
        Form->CheckBox1->SetChecked(true);
        Settle(); // the board repainted on its new background
        Form->SpeedButton8->Click();
        Settle();
        ASSERT_NE(CellColourOnScreen(10, 10), Form->CellColour());
        ASSERT_EQ(CellColourOnScreen(9, 10), Form->BornColour());
    }

    // A window of the given size over the given screen point, mapped and unmapped again; then
    // the X server's exposes are handled.
    static void CoverAndUncover(QPoint centre, QSize size) {
        {
            QWidget cover(nullptr, Qt::FramelessWindowHint);
            cover.setGeometry(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size));
            cover.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
        }
        QTest::qWait(300);
        Settle();
    }

    QPoint OnScreen(QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }
};

TEST_F(WindowExposesTest, AWindowClosingBesideTheBoardKeepsItsPicture) {
    OpenWithAStepPainted();
    CoverAndUncover(OnScreen(Form->Panel9), QSize(101, 101));
    CoverAndUncover(OnScreen(Form->Panel5), QSize(40, 40));
    EXPECT_NE(CellColourOnScreen(10, 10), Form->CellColour());
    EXPECT_EQ(CellColourOnScreen(9, 10), Form->BornColour());
}

TEST_F(WindowExposesTest, AWindowClosingOverTheBoardRebuildsItsPicture) {
    OpenWithAStepPainted();
    CoverAndUncover(OnScreen(Form->PaintBox1), QSize(40, 40));
    EXPECT_EQ(CellColourOnScreen(10, 10), Form->CellColour());
    EXPECT_EQ(CellColourOnScreen(9, 10), Form->CellColour());
}

} // namespace
} // namespace quorvel::testing
