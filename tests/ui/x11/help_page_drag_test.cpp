// A drag on a help page as the X server's drag and drop would run it: a press in the selected
// text and a move start Qt's drag, which then takes every mouse event until a release. The pages
// have no drag: the press and release on the text close the page and the text stays as it was.

#include "tests/support/form_fixture.h"

#include "platform/speed_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace quorvel::testing {
namespace {

class HelpPageDragTest : public TFormFixture {
protected:
    // A mouse event as the platform delivers it: the buttons held during and after it.
    static void Mouse(QWidget* area, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }

    // Where the text of `page` shows the character at `position`.
    static QPoint At(QPlainTextEdit* page, int position) {
        QTextCursor cursor(page->document());
        cursor.setPosition(position);
        return page->cursorRect(cursor).center();
    }
};

TEST_F(HelpPageDragTest, APressInTheSelectionMovedAndReleasedOnTheTextClosesThePage) {
    Open(1024);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    for (const char* code : {"ru", "en", "ua"}) {
        while (Form->LanguageCode != code) Form->SpeedButton11Click();
        Form->SpeedButton10Click();
        Settle();
        QPlainTextEdit* page = Form->LanguageCode == "ru"   ? Form->Memo2
                               : Form->LanguageCode == "en" ? Form->Memo3
                                                            : Form->Memo1;
        ASSERT_TRUE(page->isVisible()) << code;
        QWidget* text = page->viewport();
        const QString before = page->toPlainText();

        // Text selected by a drag from the first line onto the column: no click, the page stays.
        const QPoint outside(text->width() + 30, At(page, 20).y());
        Mouse(text, QEvent::MouseButtonPress, At(page, 1), Qt::LeftButton, Qt::LeftButton);
        Mouse(text, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
        Mouse(text, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(page->isVisible()) << code;
        ASSERT_TRUE(page->textCursor().hasSelection()) << code;

        // A press in the selection, a move down the text and a release there. A drag, if one
        // starts, runs its own event loop from the move until the release the timer sends.
        const QPoint inside = At(page, 4);
        const QPoint below(inside.x() + 10, inside.y() + 4 * page->fontMetrics().height());
        bool released = false;
        QTimer::singleShot(200, text, [&] {
            Mouse(text, QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
            released = true;
        });
        Mouse(text, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        Mouse(text, QEvent::MouseMove, below, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&released] { return released; })) << code;
        Settle();

        EXPECT_FALSE(page->isVisible()) << code;
        EXPECT_EQ(page->toPlainText(), before) << code;
    }
}

} // namespace
} // namespace quorvel::testing
