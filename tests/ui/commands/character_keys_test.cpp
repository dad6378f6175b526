// The character keys in the real window: each character of the table, Latin and Cyrillic, small
// and capital, changes exactly what its row names and nothing else, and a character typed into a
// control also lands there.

#include "tests/support/commands_fixture.h"

#include <QLineEdit>

#include <ostream>
#include <vector>

namespace quorvel::testing {
namespace {

// Each row acts on the Latin letter and on the Cyrillic one of the same key of the Ukrainian
// layout, in both cases; '+' and '-' have no other forms. The changes are those seen from the
// window as it starts, with a blinker on the board.
struct TCharacterRow {
    const char* Latin;
    const char* Cyrillic; // nullptr: none
    TObservation Changes;
};

const std::vector<TCharacterRow> CharacterRows = {
    {"+", nullptr, {{"TrackBar1", "170"}, {"Interval", "170"}}},
    {"-", nullptr, {{"TrackBar1", "230"}, {"Interval", "230"}}},
    {"w", "ц", {{"TrackBar2", "4"}}},
    {"q", "й", {{"TrackBar2", "2"}}},
    {"s", "і", {{"TrackBar3", "4"}}},
    {"a", "ф", {{"TrackBar3", "2"}}},
    {"x", "ч", {{"TrackBar4", "3"}}},
    {"z", "я", {{"TrackBar4", "1"}}},
    {"l", "д", {{"Timer", "on"}, {"Button2", "STOP"}, {"StartShown", "off"}, {"StopShown", "on"}}},
    {"g", "п", {{"Grid", "on"}}},
    {"e", "у", {{"LanguageCode", "ru"}, {"SpeedButton11", "RU"}}},
    {"i", "ш", {{"Page", "Memo1"}}},
    // Only the cell colour differs from the defaults at start.
    {"d", "в", {{"CellColour", "800000"}}},
    {"k",
     "л",
     {{"Cells", "11,9=2 11,10=2 11,11=2 "}, {"Edit1", "3"}, {"Edit2", "2"}, {"Edit3", "1"}}},
    {"r", "к", {{"Cells", ""}}},
    {"o", "щ", {{"OpenAsked", "1"}}},
    // Colour mode runs its handler, which turns the board white on black.
    {"c",
     "с",
     {{"ColorMode", "on"}, {"CellColour", "ffffff"}, {"BackgroundColour", "0"}, {"Panel1", "0"}}},
    {"b", "и", {{"ShowBorn", "on"}, {"BirthCap", "100"}}},
};

struct TCharacterCase {
    QString Character;
    TObservation Changes;
};

void PrintTo(const TCharacterCase& c, std::ostream* os) {
    *os << "'" << c.Character.toStdString() << "' (U+" << std::hex
        << int(c.Character.at(0).unicode()) << ")";
}

std::vector<TCharacterCase> CharacterCases() {
    std::vector<TCharacterCase> cases;
    for (const TCharacterRow& row : CharacterRows) {
        for (const char* letter : {row.Latin, row.Cyrillic}) {
            if (!letter) continue;
            const QString small = QString::fromUtf8(letter);
            cases.push_back({small, row.Changes});
            if (small.toUpper() != small) cases.push_back({small.toUpper(), row.Changes});
        }
    }
    return cases;
}

class CharacterKeyTest : public TCommandsFixture,
                         public ::testing::WithParamInterface<TCharacterCase> {};

TEST_P(CharacterKeyTest, ChangesExactlyWhatItsRowNames) {
    OpenWindow();
    for (const int x : {10, 11, 12}) PutCell(x, 10);
    // A check box ignores characters, so whatever changes is the window's doing.
    Focus(Form->CheckBox1);
    const TObservation before = Observe();
    ASSERT_EQ(before.at("Cells"), "10,10=1 11,10=1 12,10=1 ");

    Type(GetParam().Character);

    EXPECT_EQ(Differences(before, Observe()), GetParam().Changes);
}

INSTANTIATE_TEST_SUITE_P(BothScriptsBothCases, CharacterKeyTest,
                         ::testing::ValuesIn(CharacterCases()), [](const auto& info) {
                             return QStringLiteral("U%1")
                                 .arg(info.param.Character.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                 .toStdString();
                         });

// Moves stop at the sliders' ends; the timer interval follows the speed slider.
struct TSliderEndCase {
    const char* Name;
    TTrackBar* TForm1::*Bar;
    int Start;
    const char* Character;
    int Expected;
};

void PrintTo(const TSliderEndCase& c, std::ostream* os) {
    *os << c.Name;
}

class SliderEndTest : public TCommandsFixture,
                      public ::testing::WithParamInterface<TSliderEndCase> {};

TEST_P(SliderEndTest, StopsAtTheEnd) {
    OpenWindow();
    const TSliderEndCase& c = GetParam();
    TTrackBar* bar = (*Form).*c.Bar;
    bar->SetPosition(c.Start);
    Focus(Form->CheckBox1);

    Type(QString::fromUtf8(c.Character));

    EXPECT_EQ(bar->Position(), c.Expected);
    if (bar == Form->TrackBar1) {
        EXPECT_EQ(Form->Timer1->Interval(), c.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SliderEndTest,
    ::testing::Values(TSliderEndCase{"PlusAt20", &TForm1::TrackBar1, 20, "+", 1},
                      TSliderEndCase{"MinusAt1190", &TForm1::TrackBar1, 1190, "-", 1200},
                      TSliderEndCase{"WAt8", &TForm1::TrackBar2, 8, "W", 8},
                      TSliderEndCase{"QAt1", &TForm1::TrackBar2, 1, "Q", 1},
                      TSliderEndCase{"CyrillicIAt8", &TForm1::TrackBar3, 8, "І", 8},
                      TSliderEndCase{"CyrillicYaAt1", &TForm1::TrackBar4, 1, "я", 1}),
    [](const auto& info) { return std::string(info.param.Name); });

class AltKeyTest : public TCommandsFixture {};

// With Alt the keyboard talks to the menu bar: no character reaches the window's table.
TEST_F(AltKeyTest, AltLetterRunsNoCharacterCommand) {
    OpenWindow();
    Form->TrackBar2->SetPosition(5);
    Form->CheckBox8->SetChecked(false);
    Focus(Form->CheckBox1);

    Press(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    Press(Qt::Key_C, Qt::AltModifier, QStringLiteral("c"));

    EXPECT_EQ(Form->TrackBar2->Position(), 5);
    EXPECT_FALSE(Form->CheckBox8->Checked());
}

class KeyReachesControlTest : public TCommandsFixture {};

// The window sees the key first and leaves it to the focused control.
TEST_F(KeyReachesControlTest, LetterTypedIntoStatisticsBoxLandsThereToo) {
    OpenWindow();
    Focus(Form->Edit1);
    Form->Edit1->end(false);

    Type(QStringLiteral("w"));
    Type(QStringLiteral("ф"));

    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("0wф"));
    EXPECT_EQ(Form->TrackBar2->Position(), 4);
    EXPECT_EQ(Form->TrackBar3->Position(), 2);
}

TEST_F(KeyReachesControlTest, SpaceOnFocusedCheckBoxStepsAndFlipsIt) {
    OpenWindow();
    Focus(Form->CheckBox8);

    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));

    EXPECT_EQ(Form->Edit3->text(), QStringLiteral("1")); // one step
    EXPECT_TRUE(Form->CheckBox8->Checked());
    EXPECT_EQ(Form->CellColour(), clWhite); // its handler ran
}

TEST_F(KeyReachesControlTest, SpaceOnFocusedPushButtonStepsAndPressesIt) {
    OpenWindow();
    Focus(Form->Button2);

    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));

    EXPECT_EQ(Form->Edit3->text(), QStringLiteral("1"));
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(Form->Timer1->Enabled());
}

} // namespace
} // namespace quorvel::testing
