// The hot-key help pages over the board and the help file, in the real window.

#include "tests/support/commands_fixture.h"

#include "lang/help_pages.h"
#include "platform/colour.h"

#include <QAction>
#include <QScrollBar>

#include <functional>
#include <ostream>

namespace quorvel::testing {
namespace {

class HelpPageTest : public TCommandsFixture {
public:
    void ClickHelpButton() { QTest::mouseClick(Form->SpeedButton10, Qt::LeftButton); }
    void ClickText(QPlainTextEdit* memo) {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    }
};

// The three ways to the page, each from a run started with Button2 (the start/stop pair still
// shows the start picture).
struct TShowPath {
    const char* Name;
    std::function<void(TCommandsFixture&, TForm1&)> Show;
};

void PrintTo(const TShowPath& p, std::ostream* os) {
    *os << p.Name;
}

class HelpPageShowTest : public HelpPageTest, public ::testing::WithParamInterface<TShowPath> {};

TEST_P(HelpPageShowTest, StopsTheRunAndShowsThePageOfTheLanguage) {
    OpenWindow();
    Focus(Form->CheckBox1);
    Form->Button2->Click();
    const TObservation running = Observe();
    ASSERT_EQ(running.at("Timer"), "on");

    GetParam().Show(*this, *Form);

    EXPECT_EQ(Differences(running, Observe()),
              (TObservation{{"Timer", "off"}, {"Button2", "START"}, {"Page", "Memo1"}}));
}

INSTANTIATE_TEST_SUITE_P(
    ButtonItemAndKey, HelpPageShowTest,
    ::testing::Values(
        TShowPath{"SpeedButton10",
                  [](TCommandsFixture&, TForm1& f) {
                      QTest::mouseClick(f.SpeedButton10, Qt::LeftButton);
                  }},
        TShowPath{"Help2", [](TCommandsFixture&, TForm1& f) { f.Help2->Action()->trigger(); }},
        TShowPath{"KeyI", [](TCommandsFixture& t, TForm1&) { t.Type(QStringLiteral("i")); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpPageTest, StopsARunFromTheStartButtonAndSwapsThePairBack) {
    OpenWindow();
    Form->SpeedButton6Click();
    ClickHelpButton();
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_FALSE(Form->SpeedButton6->isHidden());
    EXPECT_TRUE(Form->SpeedButton7->isHidden());
}

TEST_F(HelpPageTest, WithNoRunGoingOnlyThePageAppears) {
    OpenWindow();
    const TObservation before = Observe();
    ClickHelpButton();
    EXPECT_EQ(Differences(before, Observe()), (TObservation{{"Page", "Memo1"}}));
}

struct TPageLanguage {
    const char* Name;
    int Clicks; // of the language button from the start
    const char* Page;
    QPlainTextEdit* TForm1::*Memo;
    THelpPage Text;
};

void PrintTo(const TPageLanguage& c, std::ostream* os) {
    *os << c.Name;
}

class HelpPageLanguageTest : public HelpPageTest,
                             public ::testing::WithParamInterface<TPageLanguage> {};

TEST_P(HelpPageLanguageTest, ShowsOnlyThePageOfTheActiveLanguage) {
    OpenWindow();
    for (int i = 0; i < GetParam().Clicks; ++i) Form->SpeedButton11->Click();

    ClickHelpButton();

    EXPECT_EQ(VisiblePage(), QString::fromLatin1(GetParam().Page));
    EXPECT_EQ(((*Form).*GetParam().Memo)->toPlainText(), HelpPageText(GetParam().Text));
    // Showing it again keeps it.
    ClickHelpButton();
    EXPECT_EQ(VisiblePage(), QString::fromLatin1(GetParam().Page));
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLanguages, HelpPageLanguageTest,
    ::testing::Values(TPageLanguage{"Ukrainian", 0, "Memo1", &TForm1::Memo1, THelpPage::Ukrainian},
                      TPageLanguage{"Russian", 1, "Memo2", &TForm1::Memo2, THelpPage::Russian},
                      TPageLanguage{"English", 2, "Memo3", &TForm1::Memo3, THelpPage::English}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpPageTest, UnknownLanguageCodeStopsTheRunAndShowsNoPage) {
    OpenWindow();
    Form->Button2->Click();
    Form->LanguageCode = "xx";
    ClickHelpButton();
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(VisiblePage(), QStringLiteral("none"));
}

TEST_F(HelpPageTest, SwitchingTheLanguageKeepsTheShownPageUntilItIsShownAgain) {
    OpenWindow();
    ClickHelpButton();
    Focus(Form->CheckBox1);
    Type(QStringLiteral("e"));
    ASSERT_EQ(Form->LanguageCode, "ru");
    EXPECT_EQ(VisiblePage(), QStringLiteral("Memo1"));

    ClickHelpButton();
    EXPECT_EQ(VisiblePage(), QStringLiteral("Memo2"));
}

// While the page covers the board the picture beneath may be lost; the paint event that
// follows the click rebuilds it from the board.
TEST_F(HelpPageTest, ClickOnTheTextHidesThePageAndTheBoardIsRepainted) {
    OpenWindow();
    PutCell(10, 10);
    Form->Button4Click(); // RepaintBoard
    ClickHelpButton();
    Form->PaintBox1->Image().fill(Qt::yellow);

    ClickText(Form->Memo1);
    EXPECT_EQ(VisiblePage(), QStringLiteral("none"));
    Settle();

    EXPECT_EQ(CellColourOnScreen(10, 10), Form->CellColour());
    EXPECT_EQ(CellColourOnScreen(20, 20), Form->BackgroundColour());
}

// A click on the text counts only when the button goes down and comes up on the text: a press
// dragged off the page and let go elsewhere keeps the page, as does a release on the text after
// a press elsewhere.
struct TReleaseCase {
    const char* Name;
    std::function<QPoint(TForm1&)> ReleaseAt; // in the text area's coordinates
    bool Hides;
};

void PrintTo(const TReleaseCase& c, std::ostream* os) {
    *os << c.Name;
}

const TReleaseCase ReleaseCases[] = {
    {"OnTheText", [](TForm1&) { return QPoint(60, 50); }, true},
    {"OverTheColumn",
     [](TForm1& f) {
         return f.Memo1->viewport()->mapFromGlobal(
             f.Panel7->mapToGlobal(f.Panel7->rect().center()));
     },
     false},
    {"OnTheScrollBar",
     [](TForm1& f) {
         QScrollBar* bar = f.Memo1->verticalScrollBar();
         return f.Memo1->viewport()->mapFromGlobal(bar->mapToGlobal(bar->rect().center()));
     },
     false},
    {"BelowTheWindow", [](TForm1& f) { return QPoint(40, f.Memo1->viewport()->height() + 200); },
     false},
};

class HelpPageReleaseTest : public HelpPageTest,
                            public ::testing::WithParamInterface<TReleaseCase> {};

TEST_P(HelpPageReleaseTest, PressOnTheTextHidesThePageOnlyWhenReleasedThere) {
    OpenWindow();
    ClickHelpButton();
    QWidget* text = Form->Memo1->viewport();

    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTest::mouseMove(text, GetParam().ReleaseAt(*Form));
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, GetParam().ReleaseAt(*Form));

    EXPECT_EQ(VisiblePage(), GetParam().Hides ? QStringLiteral("none") : QStringLiteral("Memo1"));
}

INSTANTIATE_TEST_SUITE_P(ReleasePlaces, HelpPageReleaseTest, ::testing::ValuesIn(ReleaseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpPageTest, ReleaseOnTheTextAfterAPressElsewhereKeepsThePage) {
    OpenWindow();
    ClickHelpButton();

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 40),
                        Form->Memo1->viewport()->mapToGlobal(QPointF(40, 40)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form->Memo1->viewport(), &release);

    EXPECT_EQ(VisiblePage(), QStringLiteral("Memo1"));
}

TEST_F(HelpPageTest, ClickOnTheScrollBarScrollsAndKeepsThePage) {
    OpenWindow(640); // the small window, where the page is longer than the board
    ClickHelpButton();
    QScrollBar* bar = Form->Memo1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - 30));

    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(VisiblePage(), QStringLiteral("Memo1"));
}

TEST_F(HelpPageTest, RussianPageKeepsTypedTextTheOthersRefuseIt) {
    OpenWindow();
    const std::pair<int, QPlainTextEdit * TForm1::*> pages[] = {
        {0, &TForm1::Memo1}, {1, &TForm1::Memo2}, {2, &TForm1::Memo3}};
    for (const auto& [clicks, member] : pages) {
        QPlainTextEdit* memo = (*Form).*member;
        SCOPED_TRACE(memo == Form->Memo2 ? "Memo2" : memo == Form->Memo1 ? "Memo1" : "Memo3");
        Form->LanguageCode = "en";
        for (int i = 0; i <= clicks; ++i) Form->SpeedButton11->Click();
        ClickHelpButton();
        Focus(memo);
        memo->moveCursor(QTextCursor::Start);
        const QString original = memo->toPlainText();

        // Digits of the main block: no command of the window.
        for (const char* digit : {"1", "2", "3"}) Press(Qt::Key(digit[0]), Qt::NoModifier, digit);
        const QString expected = memo == Form->Memo2 ? "123" + original : original;
        EXPECT_EQ(memo->toPlainText(), expected);

        // Hiding keeps the text for the next showing.
        ClickText(memo);
        EXPECT_TRUE(memo->isHidden());
        ClickHelpButton();
        EXPECT_FALSE(memo->isHidden());
        EXPECT_EQ(memo->toPlainText(), expected);
        ClickText(memo);
    }
}

// With no window active (a bare X server after a dialog closed) the window still hands its keys
// to its own focus widget; a page that had the focus and went away must not be that widget, or
// typed text would change a page nobody sees. The Russian page is the one that takes text.
struct TPageGoes {
    const char* Name;
    bool FocusFirst; // given the focus while the window is still active
    std::function<void(HelpPageTest&, TForm1&)> Hide;
};

void PrintTo(const TPageGoes& c, std::ostream* os) {
    *os << c.Name;
}

class HelpPageFocusTest : public HelpPageTest, public ::testing::WithParamInterface<TPageGoes> {};

TEST_P(HelpPageFocusTest, WithNoWindowActiveAPageThatWentTakesNoKeys) {
    OpenWindow();
    Form->SpeedButton11->Click(); // Russian
    ClickHelpButton();
    ASSERT_EQ(VisiblePage(), QStringLiteral("Memo2"));
    if (GetParam().FocusFirst) Focus(Form->Memo2);
    // Windows hands the activation of a window that goes away to the next one, so `other` stays
    // open while no window is active, and the keys go to the main window's native window.
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(LeaveNoWindowActive(other));
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    GetParam().Hide(*this, *Form);
    ASSERT_TRUE(Form->Memo2->isHidden());
    for (const char digit : {'1', '2', '3'}) QTest::keyClick(Form->windowHandle(), digit);

    EXPECT_NE(Form->focusWidget(), Form->Memo2);
    EXPECT_EQ(Form->Memo2->toPlainText(), HelpPageText(THelpPage::Russian));
}

INSTANTIATE_TEST_SUITE_P(ClickOrOtherLanguage, HelpPageFocusTest,
                         ::testing::Values(
                             // The click that closes the page gives it the focus first.
                             TPageGoes{"ClickOnTheText", false,
                                       [](HelpPageTest& t, TForm1& f) { t.ClickText(f.Memo2); }},
                             TPageGoes{"PageOfAnotherLanguage", true,
                                       [](HelpPageTest& t, TForm1& f) {
                                           f.SpeedButton11->Click(); // English
                                           t.ClickHelpButton();
                                       }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpPageTest, PagesCarryTheirTextsFontHintAndColours) {
    OpenWindow();
    // Page, language, read-only, selection still visible once the page loses the focus.
    const std::tuple<QPlainTextEdit*, THelpPage, bool, bool> pages[] = {
        {Form->Memo1, THelpPage::Ukrainian, true, true},
        {Form->Memo2, THelpPage::Russian, false, false},
        {Form->Memo3, THelpPage::English, true, false}};
    for (const auto& [memo, page, readOnly, selectionStaysVisible] : pages) {
        SCOPED_TRACE(static_cast<int>(page));
        EXPECT_TRUE(memo->isHidden());
        EXPECT_EQ(memo->parentWidget(), Form->Panel1);
        EXPECT_EQ(memo->geometry(), Form->PaintBox1->geometry());
        EXPECT_EQ(memo->toPlainText(), HelpPageText(page));
        EXPECT_EQ(memo->toolTip(), HelpPageHint(page));
        EXPECT_EQ(memo->isReadOnly(), readOnly);
        EXPECT_EQ(memo->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(memo->font().pixelSize(), 13);
        EXPECT_EQ(memo->palette().color(QPalette::Base), ToQColour(clSilver));
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const QPalette& colours = memo->palette();
        EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight) != ToQColour(clSilver),
                  selectionStaysVisible);
    }
}

// The window sees the keys first also while a page covers the board.
TEST_F(HelpPageTest, HotKeysKeepWorkingWhileAPageIsShown) {
    OpenWindow();
    ClickHelpButton();
    Focus(Form->Memo1);
    const TObservation before = Observe();

    Type(QStringLiteral("w"));
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    Press(Qt::Key_F1);
    Type(QStringLiteral("l"));

    EXPECT_EQ(Differences(before, Observe()), (TObservation{{"TrackBar2", "4"},
                                                            {"Edit3", "1"},
                                                            {"ShellOpened", "Quorvel.chm"},
                                                            {"Timer", "on"},
                                                            {"Button2", "STOP"},
                                                            {"StartShown", "off"},
                                                            {"StopShown", "on"}}));
    EXPECT_EQ(Form->Memo1->toPlainText(), HelpPageText(THelpPage::Ukrainian));
}

TEST_F(HelpPageTest, ContentsOpensTheHelpFileByNameAlone) {
    OpenWindow();
    ClickHelpButton();
    Form->Contents1->Action()->trigger();
    EXPECT_EQ(Opened, QStringList{QStringLiteral("Quorvel.chm")});
    EXPECT_EQ(VisiblePage(), QStringLiteral("Memo1"));
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

} // namespace
} // namespace quorvel::testing
