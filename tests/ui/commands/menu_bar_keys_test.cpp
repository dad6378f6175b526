// The menu bar's keys: after a tap of Alt the menu bar has the keyboard, and while it or an open
// menu has it, its keys run none of the window's commands; Esc leaves the menu bar instead of
// ending the program.

#include "tests/support/commands_fixture.h"

#include <QMenu>
#include <QMenuBar>

#include <ostream>
#include <vector>

namespace quorvel::testing {
namespace {

class MenuBarKeysTest : public TCommandsFixture {
protected:
    void TapAlt() { Press(Qt::Key_Alt); }
    bool MenuBarHasKeyboard() const { return Form->MainMenu1->activeAction() != nullptr; }

    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        TCommandsFixture::TearDown();
    }
};

struct TMenuKey {
    const char* Name;
    Qt::Key Key;
    const char* Text;
};

void PrintTo(const TMenuKey& k, std::ostream* os) {
    *os << k.Name;
}

// Each would run a window command if it reached the window's handlers.
const std::vector<TMenuKey> MenuKeys = {
    {"Letter", Qt::Key_W, "w"},      {"CyrillicLetter", Qt::Key(0x424), "ф"},
    {"Enter", Qt::Key_Return, "\r"}, {"Space", Qt::Key_Space, " "},
    {"Esc", Qt::Key_Escape, "\x1b"},
};

class MenuBarKeyTest : public MenuBarKeysTest, public ::testing::WithParamInterface<TMenuKey> {};

TEST_P(MenuBarKeyTest, AfterATapOfAltBelongsToTheMenuBar) {
    OpenWindow();
    Focus(Form->CheckBox1);
    const TObservation before = Observe();

    TapAlt();
    ASSERT_TRUE(MenuBarHasKeyboard());
    Press(GetParam().Key, Qt::NoModifier, QString::fromUtf8(GetParam().Text));

    EXPECT_EQ(Differences(before, Observe()), TObservation{});
}

TEST_P(MenuBarKeyTest, WhileAMenuIsOpenBelongsToTheMenu) {
    OpenWindow();
    Focus(Form->CheckBox1);
    const TObservation before = Observe();

    TapAlt();
    Press(Qt::Key_Down); // opens the first menu
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Press(GetParam().Key, Qt::NoModifier, QString::fromUtf8(GetParam().Text));

    // Enter chooses the first item, "Open", whose dialog is answered once.
    const bool chooses = GetParam().Key == Qt::Key_Return;
    const TObservation expected = chooses ? TObservation{{"OpenAsked", "1"}} : TObservation{};
    EXPECT_EQ(Differences(before, Observe()), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuBarKeyTest, ::testing::ValuesIn(MenuKeys),
                         [](const auto& info) { return std::string(info.param.Name); });

// How many pixels of a title's place on the menu bar differ from `idle`, the bar's picture while
// nothing of it was current.
int ChangedPixels(QMenuBar& bar, QAction* title, const QImage& idle) {
    const QImage picture = bar.grab().toImage();
    const QRect place = bar.actionGeometry(title);
    int changed = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            changed += picture.pixel(x, y) != idle.pixel(x, y);
    return changed;
}

// The menu bar shows that it has the keyboard as the platform does: its first title marked,
// whatever the language (only the English titles carry underlined letters to show otherwise).
// Each style marks it its own way (Fusion fills the title with the highlight colour, the
// Windows styles frame it), so the test asks for a mark at least as large as half a frame round
// the title, which an underlined letter does not reach, on that title alone.
TEST_F(MenuBarKeysTest, ATapOfAltHighlightsTheFirstTitleInEveryLanguage) {
    OpenWindow();
    for (const char* code : {"ua", "ru", "en"}) {
        while (Form->LanguageCode != code) Form->SpeedButton11Click();
        QMenuBar& bar = *Form->MainMenu1;
        const QImage idle = bar.grab().toImage();
        const auto marked = [&](int i) {
            const QRect place = bar.actionGeometry(bar.actions().at(i));
            return ChangedPixels(bar, bar.actions().at(i), idle) >= place.width() + place.height();
        };
        const auto unchanged = [&](int i) {
            return ChangedPixels(bar, bar.actions().at(i), idle) == 0;
        };

        TapAlt();
        ASSERT_TRUE(MenuBarHasKeyboard()) << code;
        EXPECT_TRUE(marked(0)) << code;
        EXPECT_TRUE(unchanged(1)) << code;

        Press(Qt::Key_Right);
        EXPECT_TRUE(unchanged(0)) << code;
        EXPECT_TRUE(marked(1)) << code;

        Press(Qt::Key_Escape);
        ASSERT_FALSE(MenuBarHasKeyboard()) << code;
        EXPECT_TRUE(unchanged(1)) << code;
    }
}

TEST_F(MenuBarKeysTest, EscLeavesTheMenuBarAndTheNextEscExits) {
    OpenWindow();
    Focus(Form->CheckBox1);

    TapAlt();
    ASSERT_TRUE(MenuBarHasKeyboard());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(MenuBarHasKeyboard());
    EXPECT_EQ(QApplication::focusWidget(), Form->CheckBox1) << "the focus comes back";

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(MenuBarKeysTest, EscClosesAnOpenMenuThenLeavesTheMenuBarThenExits) {
    OpenWindow();
    Focus(Form->CheckBox1);
    TapAlt();
    Press(Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Form->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(MenuBarHasKeyboard());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

// On a bare X server no window may be active while keys still come to the main window; the
// menu bar then lets go of the keyboard without giving the focus back by itself.
TEST_F(MenuBarKeysTest, WithNoWindowActiveEscLeavesTheMenuBarAndTheKeysComeBack) {
    OpenWindow();
    Focus(Form->TrackBar1);
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(LeaveNoWindowActive(other));
    auto press = [this](Qt::Key key, const char* text = "") {
        QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), key, QString::fromUtf8(text),
                            Qt::NoModifier);
    };

    press(Qt::Key_Alt);
    ASSERT_TRUE(MenuBarHasKeyboard());
    press(Qt::Key_W, "w");
    press(Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->TrackBar2->Position(), 3);

    press(Qt::Key_W, "w");
    EXPECT_EQ(Form->TrackBar2->Position(), 4);
    EXPECT_EQ(Form->focusWidget(), Form->TrackBar1);
    press(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(Form->isVisible());
}

// An item chosen from the keyboard runs once, also when it opens a modal box, and the Enter that
// chose it starts no run.
TEST_F(MenuBarKeysTest, AboutChosenFromTheKeyboardOpensTheBoxOnceAndNothingElse) {
    OpenWindow();
    Focus(Form->TrackBar1);
    const TObservation before = Observe();

    TapAlt();
    Press(Qt::Key_Left); // from the first title round to the last, Help
    Press(Qt::Key_Down); // opens it on its first item, Contents
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // About...
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->activeAction(), Form->About1->Action());
    CloseNextAboutBox();
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();

    EXPECT_EQ(Differences(before, Observe()), (TObservation{{"About", "TForm3"}}));
}

// Once the menu bar lets go, the window's keys work again.
TEST_F(MenuBarKeysTest, SecondTapOfAltGivesTheKeysBackToTheWindow) {
    OpenWindow();
    Focus(Form->CheckBox1);
    TapAlt();
    ASSERT_TRUE(MenuBarHasKeyboard());
    TapAlt();
    ASSERT_FALSE(MenuBarHasKeyboard());

    Type(QStringLiteral("w"));

    EXPECT_EQ(Form->TrackBar2->Position(), 4);
}

} // namespace
} // namespace quorvel::testing
