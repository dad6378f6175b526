// Saving and opening pattern files through the window: the round trip by buttons and menu
// items, the ".quorvel" name rule, cancelled dialogs, the order in which a file's header takes
// effect, short and broken files, failures shown in the error box, and a run going on behind
// an open dialog.

#include "tests/support/board_pointer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pattern_test_files.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/file_dialog.h"
#include "platform/menu_item.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

constexpr int TimerDeadlineMs = 5000; // generous: only a stuck run takes this long

// Every record of a file saved from an empty board under the start settings.
TRecords EmptyBoardFile() {
    TRecords records = StartHeader();
    records.resize(SavedRecordCount, 0);
    return records;
}

std::int32_t& CellRecord(TRecords& records, int x, int y) {
    return records[static_cast<std::size_t>(CellRecordIndex(x, y, SavedMaxY))];
}

// What a pattern file restores, as the window's controls and board hold it.
struct TPatternState {
    std::array<std::int32_t, BoardCellCount> Cells;
    std::array<int, 3> Sliders;
    std::array<bool, NeighbourCount> Mask;
    bool ShowBorn, ColourMode;
    bool operator==(const TPatternState&) const = default;
};

TPatternState StateOf(const TForm1& form) {
    TPatternState state{
        form.Board.Cells.Data,
        {form.TrackBar2->Position(), form.TrackBar3->Position(), form.TrackBar4->Position()},
        {},
        form.CheckBox1->Checked(),
        form.CheckBox8->Checked()};
    const auto boxes = form.MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) state.Mask[p] = boxes[p]->Checked();
    return state;
}

void PrintTo(const TPatternState& s, std::ostream* os) {
    *os << "sliders " << s.Sliders[0] << "," << s.Sliders[1] << "," << s.Sliders[2] << " mask ";
    for (const bool on : s.Mask) *os << (on ? '1' : '0');
    *os << " ShowBorn " << s.ShowBorn << " ColourMode " << s.ColourMode << " and the cells";
}

// The statistics boxes and the generation counter, which no file operation touches.
struct TFigures {
    std::int32_t Generation;
    QString Live, Born, Shown;
    bool operator==(const TFigures&) const = default;
};

TFigures FiguresOf(const TForm1& form) {
    return {form.Generation, form.Edit1->text(), form.Edit2->text(), form.Edit3->text()};
}

void PrintTo(const TFigures& f, std::ostream* os) {
    *os << f.Generation << " " << f.Live.toStdString() << "/" << f.Born.toStdString() << "/"
        << f.Shown.toStdString();
}

class PatternFilesTest : public TFormFixture {
protected:
    TForm1& OpenWindow() {
        EXPECT_TRUE(Folder.isValid());
        return Open(1280);
    }

    // Names are UTF-8 here, and reach the system whole on every platform.
    QString NameIn(const std::string& name) const {
        return QDir(Folder.path()).filePath(QString::fromStdString(name));
    }
    fs::path In(const std::string& name) const { return fs::path(NameIn(name).toStdU16String()); }

    // The dialogs answer with this name from now on; nullopt cancels.
    void AnswerOpen(std::optional<QString> name) {
        Form->OpenDialog1->SetAnswerer([name] { return name; });
    }
    void AnswerSave(std::optional<QString> name) {
        Form->SaveDialog1->SetAnswerer([name] { return name; });
    }

    void Save(const std::string& name) {
        AnswerSave(NameIn(name));
        Form->SpeedButton2->Click();
    }
    void Load(const std::string& name) {
        AnswerOpen(NameIn(name));
        Form->SpeedButton1->Click();
    }

    // Settings and cells no file of these tests holds, so a load that applied anything shows.
    void SetUnusualState() {
        Form->Board.Cells(1, 1) = 5;
        Form->Board.Cells(-4, 7) = 4;
        Form->Board.Cells(40, 30) = 11;
        Form->Button4->Click();
        Form->TrackBar2->SetPosition(7);
        Form->TrackBar3->SetPosition(1);
        Form->TrackBar4->SetPosition(4);
        Form->CheckBox13->SetChecked(true);
        Form->CheckBox3->SetChecked(false);
    }

    QTemporaryDir Folder;
};

// ---- Round trip ----

struct TRoute {
    const char* Name;
    std::function<void(TForm1&)> SaveCommand;
    std::function<void(TForm1&)> OpenCommand;
};

const TRoute Routes[] = {
    {"SaveButtonThenOpenItem", [](TForm1& f) { QTest::mouseClick(f.SpeedButton2, Qt::LeftButton); },
     [](TForm1& f) { f.Open1->Action()->trigger(); }},
    {"SaveItemThenOpenButton", [](TForm1& f) { f.Save1->Action()->trigger(); },
     [](TForm1& f) { QTest::mouseClick(f.SpeedButton1, Qt::LeftButton); }},
};

class RoundTripTest : public PatternFilesTest, public ::testing::WithParamInterface<TRoute> {};

TEST_P(RoundTripTest, SavedBoardAndSettingsComeBackAndTheFiguresStay) {
    const TRoute& route = GetParam();
    OpenWindow();
    const std::pair<std::pair<int, int>, std::int32_t> cells[] = {
        {{1, 1}, 1},  {{5, 7}, 13},  {{BoardMinX, BoardMinY}, 3}, {{BoardMaxX, BoardMaxY}, 9},
        {{0, 10}, 7}, {{50, 40}, -4}};
    for (const auto& [at, value] : cells) Form->Board.Cells(at.first, at.second) = value;
    Form->TrackBar2->SetPosition(5);
    Form->TrackBar3->SetPosition(7);
    Form->TrackBar4->SetPosition(1);
    const auto boxes = Form->MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) boxes[p]->SetChecked(p % 3 != 1);
    Form->CheckBox1->SetChecked(true);
    Form->CheckBox8->SetChecked(true);
    Settle();
    const TPatternState saved = StateOf(*Form);
    const QImage picture = Form->PaintBox1->Image().copy();

    AnswerSave(NameIn("round.quorvel"));
    route.SaveCommand(*Form);
    ASSERT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_EQ(StateOf(*Form), saved) << "saving changes nothing";
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
    const TRecords records = ReadRecords(In("round.quorvel"));
    ASSERT_EQ(ReadBytes(In("round.quorvel")).size(), std::size_t(SavedFileBytes));
    EXPECT_EQ(TRecords(records.begin(), records.begin() + HeaderRecordCount),
              (TRecords{100, 82, 5, 7, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(records[550], 1) << "cell (1, 1)";

    // Everything the file holds is changed, and the figures are made to differ from the
    // board's.
    Form->SpeedButton4->Click();
    Form->Default1->Click();
    Form->Board.Cells(2, 2) = 1;
    Form->SpeedButton8->Click();
    Form->Board.Cells(70, 70) = 1;
    Settle();
    ASSERT_NE(StateOf(*Form), saved);
    const TFigures figures = FiguresOf(*Form);

    AnswerOpen(NameIn("round.quorvel"));
    route.OpenCommand(*Form);
    EXPECT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_EQ(StateOf(*Form), saved);
    EXPECT_EQ(Form->BirthCap, 100);
    EXPECT_EQ(FiguresOf(*Form), figures) << "the load leaves the generation and the figures";
}

void PrintTo(const TRoute& r, std::ostream* os) {
    *os << r.Name;
}

INSTANTIATE_TEST_SUITE_P(Commands, RoundTripTest, ::testing::ValuesIn(Routes),
                         [](const auto& info) { return info.param.Name; });

// ---- The file's name ----

struct TNameCase {
    const char* Name;
    const char* Chosen;
    const char* Written;
};

const TNameCase NameCases[] = {
    {"WithoutTheTextGetsIt", "pattern", "pattern.quorvel"},
    {"WithTheTextBeforeTheEndKeepsIt", "pattern.quorvel.old", "pattern.quorvel.old"},
    {"WithTheTextInAFolderKeepsIt", "my.quorvel.dir/pattern", "my.quorvel.dir/pattern"},
    {"WithTheTextInCapitalsGetsIt", "PATTERN.QUORVEL", "PATTERN.QUORVEL.quorvel"},
    {"InCyrillicGetsIt", "візерунок", "візерунок.quorvel"},
};

void PrintTo(const TNameCase& c, std::ostream* os) {
    *os << c.Chosen;
}

class SaveNameTest : public PatternFilesTest, public ::testing::WithParamInterface<TNameCase> {};

TEST_P(SaveNameTest, DotQuorvelIsAddedUnlessTheNameHoldsItAnywhere) {
    const TNameCase& c = GetParam();
    OpenWindow();
    fs::create_directory(In("my.quorvel.dir"));
    QStringList offered; // what the dialog opens with each time
    Form->SaveDialog1->SetAnswerer([&]() -> std::optional<QString> {
        offered << Form->SaveDialog1->FileName();
        return offered.size() == 1 ? NameIn(c.Chosen) : Form->SaveDialog1->FileName();
    });

    Form->SpeedButton2->Click();
    ASSERT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(In(c.Written)).size(), std::size_t(SavedFileBytes));
    if (std::string(c.Chosen) != c.Written) {
        EXPECT_FALSE(fs::exists(In(c.Chosen)));
    }
    EXPECT_EQ(Form->SaveDialog1->FileName(), NameIn(c.Written));

    // The dialog keeps the name for its next use; accepting it again adds nothing more.
    Form->SpeedButton2->Click();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[1], NameIn(c.Written));
    EXPECT_EQ(Form->SaveDialog1->FileName(), NameIn(c.Written));
}

INSTANTIATE_TEST_SUITE_P(Names, SaveNameTest, ::testing::ValuesIn(NameCases),
                         [](const auto& info) { return info.param.Name; });

// The name the dialog gives is the file's name in any script: it reaches the system whole, not
// through a code page that lacks the letters.
TEST_F(PatternFilesTest, NamesInAnyScriptSaveAndOpenTheSameFile) {
    OpenWindow();
    Form->Board.Cells(4, 5) = 3;
    const QString name = QDir(Folder.path()).filePath(QStringLiteral("Планер і блок.quorvel"));
    AnswerSave(name);
    Form->SpeedButton2->Click();
    ASSERT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{QFileInfo(name).fileName()});

    Form->Board.Cells(4, 5) = 0;
    AnswerOpen(name);
    Form->SpeedButton1->Click();
    EXPECT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_EQ(Form->Board.Cells(4, 5), 3);
}

TEST_F(PatternFilesTest, CancelledDialogsDoNothing) {
    OpenWindow();
    SetUnusualState();
    const TPatternState state = StateOf(*Form);
    const QImage picture = Form->PaintBox1->Image().copy();
    WriteRecords(In("other.quorvel"), EmptyBoardFile());

    AnswerSave(std::nullopt);
    Form->SpeedButton2->Click();
    AnswerOpen(std::nullopt);
    Form->SpeedButton1->Click();
    Settle();
    EXPECT_TRUE(Errors.Messages.isEmpty());
    EXPECT_EQ(StateOf(*Form), state);
    EXPECT_EQ(Form->PaintBox1->Image(), picture);
    EXPECT_EQ(Form->SaveDialog1->FileName(), QString());
    EXPECT_EQ(std::distance(fs::directory_iterator(In("")), fs::directory_iterator()), 1)
        << "nothing was written";
}

// ---- The order in which a file takes effect ----

// The header's flags run their handlers before the first cell is read: colour mode has chosen
// the black background and ShowBorn has raised the birth cap by then.
TEST_F(PatternFilesTest, FlagsTakeEffectBeforeTheFirstCellIsRead) {
    OpenWindow();
    Form->Board.Cells(3, 3) = 1; // painted black on silver; the file empties it
    Form->Button4->Click();
    TRecords file = EmptyBoardFile();
    file[FlagRecord(TPatternFlag::ShowBorn)] = 1;
    file[FlagRecord(TPatternFlag::ColourMode)] = 1;
    for (int age = 1; age <= 13; ++age) CellRecord(file, 1, age) = age;
    CellRecord(file, 2, 1) = 40;
    WriteRecords(In("ages.quorvel"), file);

    struct TSeen {
        std::int32_t BirthCap;
        std::int32_t FirstCell;
        TColor FirstCellOnScreen;
    };
    std::vector<TSeen> seen; // at each flag's handler, in the order they ran
    for (TCheckBox* box : {Form->CheckBox1, Form->CheckBox8})
        QObject::connect(box, &QCheckBox::toggled, Form.get(), [&] {
            seen.push_back({Form->BirthCap, Form->Board.Cells(1, 1), CellColourOnScreen(1, 1)});
        });

    Load("ages.quorvel"); // runs no posted events: the screen shows the reader's own paints
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].BirthCap, 100) << "ShowBorn's handler has run";
    for (const TSeen& s : seen) {
        EXPECT_EQ(s.FirstCell, 0) << "no cell read yet";
        EXPECT_EQ(s.FirstCellOnScreen, clSilver) << "no cell painted yet";
    }
    EXPECT_EQ(Form->BirthCap, 100);
    for (int age = 1; age <= 13; ++age)
        EXPECT_EQ(CellColourOnScreen(1, age), Form->AgePalette[age]) << "age " << age;
    EXPECT_EQ(CellColourOnScreen(2, 1), Form->AgePalette[13]) << "above 12: the colour of 13";
    EXPECT_EQ(CellColourOnScreen(3, 3), clBlack) << "empty cells in the new background";
    EXPECT_EQ(CellColourOnScreen(1, 14), clBlack);

    // The panel turned black, so the whole board is repainted once the event is over.
    EXPECT_EQ(Form->Panel1->Color(), clBlack);
    Settle();
    EXPECT_EQ(CellColourOnScreen(1, 5), clWhite);
    EXPECT_EQ(CellColourOnScreen(3, 3), clBlack);
}

// ---- Short and broken files ----

TEST_F(PatternFilesTest, FilesWithoutAWholeRecordChangeNothing) {
    OpenWindow();
    SetUnusualState();
    const TPatternState state = StateOf(*Form);
    const QImage picture = Form->PaintBox1->Image().copy();
    for (int bytes = 0; bytes <= 3; ++bytes) {
        WriteRecords(In("short"), {}, bytes);
        Load("short");
        Settle();
        EXPECT_EQ(StateOf(*Form), state) << bytes << " bytes";
        EXPECT_EQ(Form->PaintBox1->Image(), picture) << bytes << " bytes";
    }
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

TEST_F(PatternFilesTest, HeaderAloneIsAppliedAndChangesNoCell) {
    OpenWindow();
    SetUnusualState();
    const TPatternState before = StateOf(*Form);
    const QImage picture = Form->PaintBox1->Image().copy();
    // Rule values beyond 1..8 are clamped by the sliders; only exactly 1 checks a box.
    TRecords header = {100, 82, 0, 9, 4, 1, 2, 1, -1, 1, 0, 1, 0, 1, 0, 0};
    WriteRecords(In("header"), header);

    Load("header");
    Settle();
    EXPECT_TRUE(Errors.Messages.isEmpty());
    const TPatternState after = StateOf(*Form);
    EXPECT_EQ(after.Sliders, (std::array{1, 8, 4}));
    EXPECT_EQ(after.Mask, (std::array{true, false, true, false, true, false, true, false, true}));
    EXPECT_EQ(after.Cells, before.Cells);
    EXPECT_EQ(Form->PaintBox1->Image(), picture) << "no cell painted";
}

TEST_F(PatternFilesTest, FileEndingAmongTheCellsIsLoadedAsFarAsItGoes) {
    OpenWindow();
    SetUnusualState();
    // Column -5 whole, then column -4 from row -5 to row 6, then two bytes of a record.
    TRecords file = StartHeader();
    file.resize(HeaderRecordCount + BoardRows + 12, 2);
    WriteRecords(In("part.quorvel"), file, 2);

    Load("part.quorvel");
    EXPECT_TRUE(Errors.Messages.isEmpty());
    const TPatternState after = StateOf(*Form);
    EXPECT_EQ(after.Sliders, (std::array{3, 3, 2})) << "the header is applied";
    for (int y = BoardMinY; y <= BoardMaxY; ++y) EXPECT_EQ(Form->Board.Cells(-5, y), 2) << y;
    for (int y = BoardMinY; y <= 6; ++y) EXPECT_EQ(Form->Board.Cells(-4, y), 2) << y;
    EXPECT_EQ(Form->Board.Cells(-4, 7), 4) << "the first cell the file does not reach";
    EXPECT_EQ(Form->Board.Cells(1, 1), 5);
    EXPECT_EQ(Form->Board.Cells(40, 30), 11);
    EXPECT_EQ(CellColourOnScreen(1, 1), clBlack) << "cells not reached keep their colour";
}

TEST_F(PatternFilesTest, FileEndingInsideTheHeaderKeepsWhatItAppliedAndReportsTheEnd) {
    OpenWindow();
    SetUnusualState();
    const TPatternState before = StateOf(*Form);
    // Fifteen records, the last being ShowBorn on, and two bytes that make no record.
    WriteRecords(In("cut"), {100, 82, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2);

    Load("cut");
    ASSERT_EQ(Errors.Messages, QStringList{QStringLiteral("Read beyond end of file")});
    const TPatternState after = StateOf(*Form);
    EXPECT_EQ(after.Sliders, (std::array{6, 6, 6}));
    EXPECT_EQ(after.Mask, (std::array<bool, NeighbourCount>{}));
    EXPECT_TRUE(after.ShowBorn);
    EXPECT_EQ(Form->BirthCap, 100) << "with its handler's effect";
    EXPECT_EQ(after.ColourMode, before.ColourMode);
    EXPECT_EQ(after.Cells, before.Cells);
}

TEST_F(PatternFilesTest, MissingFileToOpenIsReportedByName) {
    OpenWindow();
    SetUnusualState();
    const TPatternState before = StateOf(*Form);
    Load("відсутній.quorvel");
    ASSERT_EQ(Errors.Messages.size(), 1);
    EXPECT_TRUE(Errors.Messages[0].contains(NameIn("відсутній.quorvel")))
        << Errors.Messages[0].toStdString();
    EXPECT_EQ(StateOf(*Form), before);
}

// ---- Saves that fail ----

class SaveFailureTest : public PatternFilesTest {
protected:
    // The save of `name` is reported in the error box, naming the file.
    void ExpectSaveFails(const std::string& name) {
        Errors.Messages.clear();
        Save(name);
        ASSERT_EQ(Errors.Messages.size(), 1) << "for " << name;
        EXPECT_TRUE(Errors.Messages[0].contains(NameIn(name))) << Errors.Messages[0].toStdString();
    }

    std::size_t FilesInFolder() const {
        return std::size_t(std::distance(fs::directory_iterator(In("")), fs::directory_iterator()));
    }
};

TEST_F(SaveFailureTest, IntoAFolderThatIsAFileOrOntoAFolderIsReported) {
    OpenWindow();
    WriteRecords(In("plain"), {1, 2, 3});
    fs::create_directory(In("folder.quorvel"));

    ExpectSaveFails("plain/pattern.quorvel");
    EXPECT_EQ(ReadRecords(In("plain")), (TRecords{1, 2, 3}));
    ExpectSaveFails("folder.quorvel");
    EXPECT_TRUE(fs::is_directory(In("folder.quorvel")));
    EXPECT_TRUE(fs::is_empty(In("folder.quorvel")));
    EXPECT_EQ(FilesInFolder(), 2u) << "no half-written file is left behind";
}

TEST_F(SaveFailureTest, WriteThatFailsHalfwayLeavesTheOldFileAsItWas) {
    OpenWindow();
    Form->Board.Cells(1, 1) = 1;
    Save("good.quorvel");
    ASSERT_TRUE(Errors.Messages.isEmpty());
    const std::vector<unsigned char> good = ReadBytes(In("good.quorvel"));
    Form->Board.Cells(1, 1) = 0;
    Form->Board.Cells(9, 9) = 3;

    {
        const TFileSizeLimit limit(SavedFileBytes / 2);
        if (!limit.Active())
            GTEST_SKIP() << "Windows limits no file's size, so no write stops halfway here";
        ExpectSaveFails("good.quorvel");
    }
    EXPECT_EQ(ReadBytes(In("good.quorvel")), good);
    EXPECT_EQ(FilesInFolder(), 1u) << "no half-written file is left behind";

    // Once writes succeed again the same save goes through.
    Errors.Messages.clear();
    Save("good.quorvel");
    EXPECT_TRUE(Errors.Messages.isEmpty());
    EXPECT_EQ(ReadRecords(In("good.quorvel"))[CellRecordIndex(9, 9, SavedMaxY)], 3);
}

// ---- A run behind the dialogs ----

class RunBehindDialogTest : public PatternFilesTest {
protected:
    void StartFastRun() {
        for (int x : {30, 31})
            for (int y : {30, 31}) Form->Board.Cells(x, y) = 1; // a block: the run never dies
        Form->Fast1->Click();
        Form->Button2->Click();
        ASSERT_TRUE(Form->Timer1->Enabled());
    }

    // The user takes a while to answer: a few steps run while the dialog is open.
    bool WaitForSteps() {
        const int generation = Form->Generation;
        return QTest::qWaitFor([&] { return Form->Generation >= generation + 3; }, TimerDeadlineMs);
    }
};

TEST_F(RunBehindDialogTest, SaveWritesTheBoardAsItIsWhenTheDialogCloses) {
    OpenWindow();
    StartFastRun();
    TBoard atClose;
    bool stepped = false;
    Form->SaveDialog1->SetAnswerer([&]() -> std::optional<QString> {
        stepped = WaitForSteps();
        atClose = Form->Board;
        return NameIn("running.quorvel");
    });

    Form->SpeedButton2->Click();
    ASSERT_TRUE(stepped) << "the run went on behind the dialog";
    const TRecords records = ReadRecords(In("running.quorvel"));
    ASSERT_EQ(records.size(), std::size_t(SavedRecordCount));
    EXPECT_EQ(TRecords(records.begin() + HeaderRecordCount, records.end()),
              TRecords(atClose.Cells.Data.begin(), atClose.Cells.Data.end()));
    EXPECT_TRUE(Form->Timer1->Enabled());
    Form->Button2->Click();
}

TEST_F(RunBehindDialogTest, OpenLoadsOverTheRunningBoardAndTheRunGoesOn) {
    OpenWindow();
    TRecords file = EmptyBoardFile();
    for (int x : {10, 11, 12}) CellRecord(file, x, 10) = 1; // a row of three
    WriteRecords(In("blinker.quorvel"), file);
    StartFastRun();
    std::int32_t generationAtClose = 0;
    bool stepped = false;
    Form->OpenDialog1->SetAnswerer([&]() -> std::optional<QString> {
        stepped = WaitForSteps();
        generationAtClose = Form->Generation;
        return NameIn("blinker.quorvel");
    });

    Form->SpeedButton1->Click();
    ASSERT_TRUE(stepped) << "the run went on behind the dialog";
    EXPECT_EQ(Form->Generation, generationAtClose);
    EXPECT_EQ(Form->Board.Cells(30, 30), 0) << "the file covers the whole board";
    EXPECT_EQ(Form->Board.Cells(11, 10), 1);
    EXPECT_EQ(Form->Board.Cells(11, 9), 0);
    EXPECT_TRUE(Form->Timer1->Enabled());

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Form->Generation > generationAtClose; }, TimerDeadlineMs));
    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("3")) << "the steps go on from the loaded board";
    Form->Button2->Click();
}

} // namespace
} // namespace quorvel::testing
