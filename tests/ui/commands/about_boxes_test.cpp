// The About box of the active language, shown modally from the main window's Help menu. Each
// test lets the box come up inside About1's modal loop and closes it from there.

#include "tests/support/commands_fixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>

#include <ostream>

namespace quorvel::testing {
namespace {

struct TAboutCase {
    const char* Name;
    int Clicks;      // of the language button from the start; -1: an unknown code
    const char* Box; // "TForm2", "TForm3" or "none"
};

void PrintTo(const TAboutCase& c, std::ostream* os) {
    *os << c.Name;
}

class AboutBoxChoiceTest : public TCommandsFixture,
                           public ::testing::WithParamInterface<TAboutCase> {};

TEST_P(AboutBoxChoiceTest, ShowsTheBoxOfTheLanguageModally) {
    const TAboutCase& c = GetParam();
    OpenWindow();
    for (int i = 0; i < c.Clicks; ++i) Form->SpeedButton11->Click();
    if (c.Clicks < 0) Form->LanguageCode = "xx";
    bool modal = false;
    CloseNextAboutBox([&](TAboutBox& box) { modal = QApplication::activeModalWidget() == &box; });

    Form->About1->Action()->trigger();
    Settle(); // lets the closer run also when no box came up

    EXPECT_EQ(AboutSeen, QStringList{QString::fromLatin1(c.Box)});
    if (QString::fromLatin1(c.Box) != QStringLiteral("none")) {
        EXPECT_TRUE(modal);
    }
    EXPECT_FALSE(AboutEnglish->isVisible());
    EXPECT_FALSE(AboutUkrainian->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ByLanguageCode, AboutBoxChoiceTest,
                         ::testing::Values(TAboutCase{"Ukrainian", 0, "TForm3"},
                                           TAboutCase{"Russian", 1, "TForm2"},
                                           TAboutCase{"English", 2, "TForm2"},
                                           TAboutCase{"UnknownCode", -1, "none"}),
                         [](const auto& info) { return std::string(info.param.Name); });

class AboutBoxTest : public TCommandsFixture {};

// The boxes are wired to the same desktop "open" as the window.
TEST_F(AboutBoxTest, LinksReachTheDesktopAndLeaveTheBoxOpen) {
    OpenWindow();
    for (int clicks : {0, 2}) { // Ukrainian box, then English box
        SCOPED_TRACE(clicks);
        for (int i = 0; i < clicks; ++i) Form->SpeedButton11->Click();
        Opened.clear();
        QString mail;
        bool stayedOpen = false;
        CloseNextAboutBox([&](TAboutBox& box) {
            box.Label6Click();
            box.Label4Click();
            mail = box.Label4->text();
            stayedOpen = box.isVisible();
        });

        Form->About1->Action()->trigger();

        EXPECT_FALSE(mail.isEmpty());
        EXPECT_EQ(Opened, (QStringList{QStringLiteral("http://quorvel.example.org/quorvel.html"),
                                       QStringLiteral("mailto:") + mail}));
        EXPECT_TRUE(stayedOpen);
    }
}

// The box takes the keyboard; the main window's key preview stays out of it.
TEST_F(AboutBoxTest, KeysTypedIntoTheBoxDoNotReachTheWindow) {
    OpenWindow();
    CloseNextAboutBox([&](TAboutBox& box) {
        QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_W, QStringLiteral("w"), Qt::NoModifier);
    });
    Form->About1->Action()->trigger();
    EXPECT_EQ(Form->TrackBar2->Position(), 3);
}

// A run is not stopped by the box: the timer goes on stepping behind it.
TEST_F(AboutBoxTest, RunGoesOnBehindTheBox) {
    OpenWindow();
    for (const int x : {10, 11, 12}) PutCell(x, 10); // a blinker never dies out
    Form->Fast1Click();
    Form->SpeedButton6Click();
    int atOpening = 0;
    int atClosing = 0;
    CloseNextAboutBox([&](TAboutBox&) {
        atOpening = Form->Generation;
        const QDeadlineTimer deadline(5000);
        while (Form->Generation == atOpening && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        atClosing = Form->Generation;
    });

    Form->About1->Action()->trigger();

    EXPECT_GT(atClosing, atOpening);
    EXPECT_TRUE(Form->Timer1->Enabled());
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
}

} // namespace
} // namespace quorvel::testing
