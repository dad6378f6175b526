// Shortcuts, special keys and the keypad in the real window, through the whole way a key takes:
// shortcut override, the window's key preview, the focused control.

#include "tests/support/commands_fixture.h"

#include <QScrollBar>

#include <functional>
#include <ostream>
#include <vector>

namespace quorvel::testing {
namespace {

// Where the keyboard focus is when the key comes.
struct TFocusCase {
    const char* Name;
    std::function<void(TForm1&)> Prepare;    // shows what must be shown first
    std::function<QWidget*(TForm1&)> Target; // nullptr: nothing has the focus
};

const std::vector<TFocusCase> FocusCases = {
    {"StatisticsBox", {}, [](TForm1& f) -> QWidget* { return f.Edit1; }},
    {"EditableRussianPage",
     [](TForm1& f) {
         f.Russian1Click();
         f.SpeedButton10Click();
     },
     [](TForm1& f) -> QWidget* { return f.Memo2; }},
    {"ReadOnlyUkrainianPage", [](TForm1& f) { f.SpeedButton10Click(); },
     [](TForm1& f) -> QWidget* { return f.Memo1; }},
    {"SpeedSlider", {}, [](TForm1& f) -> QWidget* { return f.TrackBar1; }},
    {"NeighbourBox", {}, [](TForm1& f) -> QWidget* { return f.CheckBox13; }},
    {"RunButton", {}, [](TForm1& f) -> QWidget* { return f.Button2; }},
    {"Nothing", {}, [](TForm1&) -> QWidget* { return nullptr; }},
};

struct TShortcutCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text; // what the keyboard would deliver as the character
    TObservation Changes;
};

const std::vector<TShortcutCase> ShortcutCases = {
    // One question each: the letter never reaches the character keys ('s' would move
    // "Dead +", 'o' would ask a second time).
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, "s", {{"SaveAsked", "1"}}},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, "o", {{"OpenAsked", "1"}}},
    {"F1", Qt::Key_F1, Qt::NoModifier, "", {{"ShellOpened", "Quorvel.chm"}}},
    {"F10", Qt::Key_F10, Qt::NoModifier, "", {{"Window", "off"}}},
};

void PrintTo(const TFocusCase& c, std::ostream* os) {
    *os << c.Name;
}
void PrintTo(const TShortcutCase& c, std::ostream* os) {
    *os << c.Name;
}

using TShortcutParam = std::tuple<TFocusCase, TShortcutCase>;

class ShortcutTest : public TCommandsFixture,
                     public ::testing::WithParamInterface<TShortcutParam> {};

TEST_P(ShortcutTest, WorksWhateverHasTheFocusAndGoesNoFurther) {
    const auto& [focus, shortcut] = GetParam();
    OpenWindow();
    if (focus.Prepare) focus.Prepare(*Form);
    if (QWidget* target = focus.Target(*Form))
        Focus(target);
    else if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QString memo2 = Form->Memo2->toPlainText();
    const QString memo1 = Form->Memo1->toPlainText();
    const TObservation before = Observe();

    Press(shortcut.Key, shortcut.Modifiers, QString::fromLatin1(shortcut.Text));

    EXPECT_EQ(Differences(before, Observe()), shortcut.Changes);
    EXPECT_EQ(Form->Memo2->toPlainText(), memo2);
    EXPECT_EQ(Form->Memo1->toPlainText(), memo1);
}

INSTANTIATE_TEST_SUITE_P(FocusAndShortcut, ShortcutTest,
                         ::testing::Combine(::testing::ValuesIn(FocusCases),
                                            ::testing::ValuesIn(ShortcutCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    std::get<1>(info.param).Name;
                         });

class UnmatchedShortcutTest : public TCommandsFixture,
                              public ::testing::WithParamInterface<TShortcutCase> {};

// Qt matches shortcuts only while a window is active; a key press that arrives without that
// match (a bare X server after a dialog closed, for one) still runs the action and goes no
// further.
TEST_P(UnmatchedShortcutTest, KeyPressThatMissedTheShortcutStillRunsTheAction) {
    const TShortcutCase& shortcut = GetParam();
    OpenWindow();
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(LeaveNoWindowActive(other));
    const TObservation before = Observe();

    QKeyEvent press(QEvent::KeyPress, shortcut.Key, shortcut.Modifiers,
                    QString::fromLatin1(shortcut.Text));
    QApplication::sendEvent(Form->windowHandle(), &press);

    EXPECT_EQ(Differences(before, Observe()), shortcut.Changes);
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, UnmatchedShortcutTest, ::testing::ValuesIn(ShortcutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class SpecialKeyTest : public TCommandsFixture {};

TEST_F(SpecialKeyTest, EscAndF10CloseTheWindowWhileARunIsGoing) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F10}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "F10");
        OpenWindow();
        Form->SpeedButton6Click();
        ASSERT_TRUE(Form->Timer1->Enabled());
        Focus(Form->Edit1);

        Press(key);

        EXPECT_FALSE(Form->isVisible());
    }
}

// The keypad's layout is the neighbour block's: 7 8 9 is the top row.
struct TKeypadCase {
    Qt::Key Digit;
    int MaskIndex; // NW, N, NE, W, C, E, SW, S, SE
};

class KeypadTest : public TCommandsFixture, public ::testing::WithParamInterface<TKeypadCase> {};

TEST_P(KeypadTest, DigitWithNumLockFlipsItsNeighbourBox) {
    OpenWindow();
    Focus(Form->CheckBox1); // takes no digits of its own
    const TObservation before = Observe();
    std::string mask = before.at("Mask");
    mask[GetParam().MaskIndex] = mask[GetParam().MaskIndex] == '1' ? '0' : '1';

    Press(GetParam().Digit, Qt::KeypadModifier, QString(QChar(GetParam().Digit)));

    EXPECT_EQ(Differences(before, Observe()), (TObservation{{"Mask", mask}}));
}

INSTANTIATE_TEST_SUITE_P(KeypadLayout, KeypadTest,
                         ::testing::Values(TKeypadCase{Qt::Key_7, 0}, TKeypadCase{Qt::Key_8, 1},
                                           TKeypadCase{Qt::Key_9, 2}, TKeypadCase{Qt::Key_4, 3},
                                           TKeypadCase{Qt::Key_5, 4}, TKeypadCase{Qt::Key_6, 5},
                                           TKeypadCase{Qt::Key_1, 6}, TKeypadCase{Qt::Key_2, 7},
                                           TKeypadCase{Qt::Key_3, 8}),
                         [](const auto& info) {
                             return "Keypad" + std::to_string(info.param.Digit - Qt::Key_0);
                         });

TEST_F(SpecialKeyTest, KeypadFiveTurnsTheCentreOnAndAgainOff) {
    OpenWindow();
    Focus(Form->CheckBox1);
    ASSERT_FALSE(Form->CheckBox13->Checked());

    Press(Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    EXPECT_TRUE(Form->CheckBox13->Checked());
    EXPECT_TRUE(Form->CurrentRules().NeighbourMask[C]);

    Press(Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    EXPECT_FALSE(Form->CheckBox13->Checked());
}

// With Num Lock off the keypad gives cursor keys; the digit keys of the main block are no
// keypad keys at all.
TEST_F(SpecialKeyTest, KeypadWithoutNumLockAndMainDigitsDoNothingOfTheWindows) {
    OpenWindow();
    Focus(Form->CheckBox1);
    const TObservation before = Observe();

    for (const Qt::Key key :
         {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Clear, Qt::Key_Right,
          Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}) {
        Focus(Form->CheckBox1);
        Press(key, Qt::KeypadModifier);
    }
    Focus(Form->CheckBox1);
    for (int digit = 1; digit <= 9; ++digit)
        Press(Qt::Key(Qt::Key_0 + digit), Qt::NoModifier, QString::number(digit));

    EXPECT_EQ(Differences(before, Observe()), TObservation{});
}

// L and Enter follow the start/stop pair, not Button2's caption.
struct TToggleKey {
    const char* Name;
    Qt::Key Key;
    const char* Text;
};

const TToggleKey ToggleKeys[] = {
    {"l", Qt::Key_L, "l"},
    {"L", Qt::Key_L, "L"},
    {"CyrillicDe", Qt::Key(0x414), "д"},
    {"Enter", Qt::Key_Return, "\r"},
    {"KeypadEnter", Qt::Key_Enter, "\r"},
};

class StartStopKeyTest : public TCommandsFixture, public ::testing::WithParamInterface<TToggleKey> {
protected:
    void PressToggle() {
        const TToggleKey& k = GetParam();
        const QString text = QString::fromUtf8(k.Text);
        const Qt::KeyboardModifiers modifiers = k.Key == Qt::Key_Enter ? Qt::KeypadModifier
                                                : text.at(0).isUpper() ? Qt::ShiftModifier
                                                                       : Qt::NoModifier;
        Press(k.Key, modifiers, text);
    }
    bool Running() const { return Form->Timer1->Enabled(); }
    bool StartShown() const { return !Form->SpeedButton6->isHidden(); }
};

TEST_P(StartStopKeyTest, StopsARunStartedFromTheStartButton) {
    OpenWindow();
    Focus(Form->CheckBox1);
    Form->SpeedButton6->Click();
    ASSERT_TRUE(Running());

    PressToggle();

    EXPECT_FALSE(Running());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("START"));
    EXPECT_TRUE(StartShown());
}

TEST_P(StartStopKeyTest, AfterARunStartedWithButton2FirstOnlySwapsThePairThenStops) {
    OpenWindow();
    Focus(Form->CheckBox1);
    Form->Button2->Click();
    ASSERT_TRUE(Running());
    ASSERT_TRUE(StartShown());

    PressToggle();
    EXPECT_TRUE(Running());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
    EXPECT_FALSE(StartShown());

    PressToggle();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("START"));
    EXPECT_TRUE(StartShown());
}

TEST_P(StartStopKeyTest, StartsAStoppedRun) {
    OpenWindow();
    Focus(Form->CheckBox1);

    PressToggle();

    EXPECT_TRUE(Running());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
    EXPECT_FALSE(StartShown());
}

INSTANTIATE_TEST_SUITE_P(LAndEnter, StartStopKeyTest, ::testing::ValuesIn(ToggleKeys),
                         [](const auto& info) { return std::string(info.param.Name); });

// A push button that has the focus (a click gives it) takes Enter for itself: it is pressed,
// and the window's start/stop toggle does not run.
TEST_F(SpecialKeyTest, EnterOnAFocusedPushButtonPressesIt) {
    OpenWindow();
    QTest::mouseClick(Form->Button2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Form->Button2);
    ASSERT_TRUE(Form->Timer1->Enabled());

    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));

    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("START"));
    EXPECT_TRUE(Form->SpeedButton6->isVisible()); // the pair was never touched

    Focus(Form->Button1);
    Press(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_FALSE(Form->isVisible());
}

} // namespace
} // namespace quorvel::testing
