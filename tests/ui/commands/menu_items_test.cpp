// Every item of the main menu and of the board's pop-up menu, chosen as a user chooses it (its
// action triggers), changes what its command changes and nothing else.

#include "tests/support/commands_fixture.h"

#include <QAction>

#include <functional>
#include <ostream>

namespace quorvel::testing {
namespace {

struct TMenuCase {
    const char* Name;
    TMenuItem* TForm1::*Item;
    // Runs before the window is observed: a run to stop.
    std::function<void(TForm1&)> Prepare;
    TObservation Changes;
};

void PrintTo(const TMenuCase& c, std::ostream* os) {
    *os << c.Name;
}

const TObservation Started{
    {"Timer", "on"}, {"Button2", "STOP"}, {"StartShown", "off"}, {"StopShown", "on"}};
const TObservation Stopped{
    {"Timer", "off"}, {"Button2", "START"}, {"StartShown", "on"}, {"StopShown", "off"}};
const TObservation Stepped{
    {"Cells", "11,9=2 11,10=2 11,11=2 "}, {"Edit1", "3"}, {"Edit2", "2"}, {"Edit3", "1"}};
const TObservation Cleared{{"Cells", ""}};

void StartFromButton(TForm1& f) {
    f.SpeedButton6Click();
}

const TMenuCase MenuCases[] = {
    {"Open1", &TForm1::Open1, {}, {{"OpenAsked", "1"}}},
    {"Save1", &TForm1::Save1, {}, {{"SaveAsked", "1"}}},
    {"Exit1", &TForm1::Exit1, {}, {{"Window", "off"}}},
    {"Start2", &TForm1::Start2, {}, Started},
    {"Step1", &TForm1::Step1, {}, Stepped},
    {"Stop1", &TForm1::Stop1, StartFromButton, Stopped},
    {"Clear1", &TForm1::Clear1, {}, Cleared},
    {"Grid1", &TForm1::Grid1, {}, {{"Grid", "on"}}},
    {"English1", &TForm1::English1, {}, {{"LanguageCode", "en"}, {"SpeedButton11", "EN"}}},
    {"Russian1", &TForm1::Russian1, {}, {{"LanguageCode", "ru"}, {"SpeedButton11", "RU"}}},
    {"Ukraine1", &TForm1::Ukraine1, {}, {}}, // the language the window starts in
    {"Low1",
     &TForm1::Low1,
     {},
     {{"TrackBar1", "1200"}, {"Interval", "1200"}, {"SpeedMarks", "onoffoff"}}},
    {"Normal1",
     &TForm1::Normal1,
     {},
     {{"TrackBar1", "350"}, {"Interval", "350"}, {"SpeedMarks", "offonoff"}}},
    {"Fast1",
     &TForm1::Fast1,
     {},
     {{"TrackBar1", "12"}, {"Interval", "12"}, {"SpeedMarks", "offoffon"}}},
    {"Default1", &TForm1::Default1, {}, {{"CellColour", "800000"}}},
    {"Contents1", &TForm1::Contents1, {}, {{"ShellOpened", "Quorvel.chm"}}},
    {"Help2", &TForm1::Help2, {}, {{"Page", "Memo1"}}},
    {"About1", &TForm1::About1, {}, {{"About", "TForm3"}}}, // a box closed by the test
    {"Start1", &TForm1::Start1, {}, Started},
    {"Stop2", &TForm1::Stop2, StartFromButton, Stopped},
    {"Clear2", &TForm1::Clear2, {}, Cleared},
};

class MenuItemTest : public TCommandsFixture, public ::testing::WithParamInterface<TMenuCase> {};

TEST_P(MenuItemTest, RunsExactlyItsCommand) {
    const TMenuCase& c = GetParam();
    OpenWindow();
    for (const int x : {10, 11, 12}) PutCell(x, 10);
    if (c.Prepare) c.Prepare(*Form);
    CloseNextAboutBox(); // for the About item; a no-op for the others
    const TObservation before = Observe();

    ((*Form).*c.Item)->Action()->trigger();

    TObservation after = Observe();
    Settle(); // the closer above has run by now for every item
    EXPECT_EQ(AboutSeen.size(), 1);
    EXPECT_EQ(Differences(before, after), c.Changes);
}

INSTANTIATE_TEST_SUITE_P(MainAndPopUp, MenuItemTest, ::testing::ValuesIn(MenuCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvel::testing
