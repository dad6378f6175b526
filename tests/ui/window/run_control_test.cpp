// Starting and stopping the run, its timer and speed, the exit, and the menu items that pass a
// command on to a button.

#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/file_dialog.h"
#include "platform/menu_item.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace quorvel::testing {
namespace {

// Drives the form with clicks, drags, key presses, menu actions and timer events, then reads the
// caption, timer, button pair, slider and statistics boxes. The fixture's readers Running and
// PairAtStop check that the controls agree each time they report a state. Tables of callbacks and
// member pointers feed the parameterized tests, which open the window first and then look up the
// control on it. Waits on the event loop are bounded by this deadline, so a stuck run fails
// instead of hanging.
constexpr int TimerDeadlineMs = 5000; // generous: only a stuck run takes this long

class RunControlTest : public TFormFixture {
protected:
    // The run state is the caption and the timer together; they never disagree.
    bool Running() const {
        // The caption alone decides the answer. The timer is compared by a non-fatal check, so a
        // mismatch fails the test but still returns a value to the caller.
        const bool running = Form->Button2->text() == QStringLiteral("STOP");
        EXPECT_EQ(Form->Timer1->Enabled(), running) << "caption and timer out of step";
        // Without this check a third caption would pass for stopped.
        if (!running) {
            EXPECT_EQ(Form->Button2->text(), QStringLiteral("START"));
        }
        return running;
    }

    // Which picture of the start/stop pair shows: true for the stop picture.
    bool PairAtStop() const {
        // Qt's isVisible() also needs the parents shown, so this is meaningful only after the
        // window is open.
        const bool stop = Form->SpeedButton7->isVisible();
        EXPECT_NE(Form->SpeedButton6->isVisible(), stop) << "exactly one of the pair shows";
        return stop;
    }

    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Choose(TMenuItem* item) { item->Action()->trigger(); }
};

TEST_F(RunControlTest, StartButtonFlipsTheRunAndLeavesThePairAlone) {
    Open();
    Click(Form->Button2);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(PairAtStop());
    Click(Form->Button2);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(PairAtStop());
}

TEST_F(RunControlTest, PairOutOfStepWithTheRunSwapsFirstAndStopsNext) {
    Open();
    Click(Form->Button2); // runs, start picture still showing
    // The start picture still shows although the run is on, so this click brings the pair into
    // step. Only the click on the stop picture after it ends the run.
    Click(Form->SpeedButton6);
    EXPECT_TRUE(Running()) << "a start while running only swaps the pair";
    EXPECT_TRUE(PairAtStop());
    Click(Form->SpeedButton7);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(PairAtStop());
}

// The four states the run and the pair can be in, reached the way a user gets there.
struct TRunSetup {
    const char* Name;
    std::function<void(TForm1&)> Reach;
};

// Button2 changes the run and leaves the pair alone, while SpeedButton6 on a stopped form changes
// both. So SpeedButton6 followed by Button2 gives the fourth state: the run stops and the stop
// picture stays.
const TRunSetup RunSetups[] = {
    {"StoppedPairAtStart", [](TForm1&) {}},
    {"RunningPairAtStart", [](TForm1& f) { f.Button2->Click(); }},
    {"RunningPairAtStop", [](TForm1& f) { f.SpeedButton6->Click(); }},
    {"StoppedPairAtStop",
     [](TForm1& f) {
         f.SpeedButton6->Click();
         f.Button2->Click();
     }},
};

struct TMenuCommand {
    const char* Name;
    // A pointer to member, since the table exists before there is a form. It is applied to the
    // current form in the test.
    TMenuItem* TForm1::*Item;
    bool Starts;
};

// GoogleTest finds this by its name and argument types, and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TMenuCommand& c, std::ostream* os) {
    *os << c.Name;
}

const TMenuCommand MenuCommands[] = {
    {"Start2", &TForm1::Start2, true},
    {"Start1", &TForm1::Start1, true},
    {"Stop1", &TForm1::Stop1, false},
    {"Stop2", &TForm1::Stop2, false},
};

class MenuStartStopTest : public RunControlTest,
                          public ::testing::WithParamInterface<TMenuCommand> {};

TEST_P(MenuStartStopTest, StartsOrStopsWhateverThePairShows) {
    const TMenuCommand& c = GetParam();
    for (const TRunSetup& setup : RunSetups) {
        SCOPED_TRACE(setup.Name);
        Open();
        setup.Reach(*Form);
        Choose(Form.get()->*c.Item);
        // One flag serves both checks, because a start must end running with the stop picture and
        // a stop must end stopped with the start picture, even when the form was already there.
        EXPECT_EQ(Running(), c.Starts);
        EXPECT_EQ(PairAtStop(), c.Starts);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, MenuStartStopTest, ::testing::ValuesIn(MenuCommands),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Speed ----

// Drags the slider's handle `dx` pixels with the left button, as a user does.
void DragHandle(QSlider* slider, int dx) {
    // QSlider's own initStyleOption is protected, so the option is filled by hand. The style
    // derives the handle's place from these values, and a wrong range or position would make the
    // press miss the handle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_All;
    const QPoint from =
        slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    const QPoint to = from + QPoint(dx, 0);
    // sendEvent delivers at once, so each event is handled before the next is sent. By Qt's
    // convention a move names no button but lists those held, and a release no longer lists the
    // released one.
    auto send = [slider](QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::MouseButtons held) {
        QMouseEvent event(type, at, slider->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST_F(RunControlTest, PresetsSetTheSpeedAndKeepTheirMarkWhenTheSliderMoves) {
    Open();
    struct TStep {
        TMenuItem* TForm1::*Chosen;
        int Interval;
    };
    // For example, Low1 must leave both slider and timer at 1200, with Low1 marked and Normal1 and
    // Fast1 unmarked. The next step then shows the mark moving.
    for (const TStep step :
         {TStep{&TForm1::Low1, 1200}, TStep{&TForm1::Normal1, 350}, TStep{&TForm1::Fast1, 12}}) {
        Choose(Form.get()->*step.Chosen);
        EXPECT_EQ(Form->TrackBar1->Position(), step.Interval);
        EXPECT_EQ(Form->Timer1->Interval(), step.Interval);
        for (TMenuItem* TForm1::*preset : {&TForm1::Low1, &TForm1::Normal1, &TForm1::Fast1}) {
            TMenuItem* item = Form.get()->*preset;
            const bool mine = preset == step.Chosen;
            EXPECT_EQ(item->Checked(), mine) << item->Action()->text().toStdString();
            EXPECT_EQ(item->Action()->isChecked(), mine) << "the mark the menu shows";
        }
    }

    // The last preset left the slider at 12, near the low end of its range, so there is room to
    // drag it to the right.
    DragHandle(Form->TrackBar1, 40);
    const int dragged = Form->TrackBar1->Position();
    // How far 40 pixels carry the value depends on the style and the slider's width, so only
    // growth is checked. The position reached becomes the base for the key press below.
    EXPECT_GT(dragged, 12);
    EXPECT_EQ(Form->Timer1->Interval(), dragged);
    EXPECT_TRUE(Form->Fast1->Checked());

    QTest::keyClick(Form->TrackBar1, Qt::Key_Left);
    EXPECT_EQ(Form->Timer1->Interval(), dragged - 1);
    EXPECT_TRUE(Form->Fast1->Checked());
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

TEST_F(RunControlTest, SpeedStaysWithinItsRangeAndTheRunningTimerFollows) {
    Open();
    Click(Form->Button2);
    // Pairs of the position asked for and the one kept, for a range of 1 to 1200: -7 is raised to
    // 1 and 1201 lowered to 1200. The closing 600 passes unchanged, which shows the slider still
    // moves after being held at a limit.
    const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {5000, 1200}, {1201, 1200}, {600, 600}};
    for (const auto& [asked, kept] : cases) {
        Form->TrackBar1->SetPosition(asked);
        EXPECT_EQ(Form->TrackBar1->Position(), kept) << asked;
        EXPECT_EQ(Form->Timer1->Interval(), kept) << asked;
    }
    EXPECT_TRUE(Running()) << "a new speed does not stop the run";
}

// ---- Ticks ----

TEST_F(RunControlTest, ARunThatDiesOutStopsByItself) {
    Open();
    // A lone cell has no living neighbours, so the first step kills it and empties the board.
    Form->Board.Cells(30, 30) = 1;
    Form->TrackBar1->SetPosition(1);
    Click(Form->SpeedButton6);
    ASSERT_TRUE(Running());
    ASSERT_TRUE(PairAtStop());

    // Polls the timer directly, since Running() would repeat its own checks at each poll.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->Timer1->Enabled(); }, TimerDeadlineMs));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(PairAtStop());
    // Emptying the board restarts the count, so the field holds 1 again, the number the next step
    // will show.
    EXPECT_EQ(Form->Generation, 1);
    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(Form->Board.Cells(30, 30), 0);

    Click(Form->SpeedButton8);
    EXPECT_EQ(Form->Edit3->text(), QStringLiteral("1")) << "the next step shows generation 1";
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

// Counts the wake-ups of a timer: the events its wake-up source (a child of the timer: a
// socket notifier, a Windows event notifier, or a Qt timer) receives.
class TTimerEventCounter : public QObject {
public:
    explicit TTimerEventCounter(const QObject* timer) : timer_(timer) {}
    int Count = 0;

protected:
    // Installed on the application, the filter sees an event before its receiver does. Count
    // therefore already includes the current tick when the step it causes changes the generation
    // box. Returning false lets the event go on, without which the timer would never fire.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool wakeUp =
            type == QEvent::Timer || type == QEvent::SockAct || type == QEvent::WinEventAct;
        // The parent check keeps out timers and sockets that belong to other objects.
        if (wakeUp && watched->parent() == timer_) ++Count;
        return false;
    }

private:
    const QObject* timer_;
};

TEST_F(RunControlTest, EachTickRunsExactlyOneStep) {
    Open();
    for (int y : {9, 10, 11}) Form->Board.Cells(10, y) = 1; // a blinker lives for ever
    Form->TrackBar1->SetPosition(1);

    TTimerEventCounter ticks(Form->Timer1);
    qApp->installEventFilter(&ticks);
    struct TShown {
        int TimerEvent;
        int Generation;
    };
    std::vector<TShown> shown;
    // Each step shows a new generation number, so the text changes once per step and each entry
    // pairs a step with the wake-up count at that moment.
    QObject::connect(Form->Edit3, &QLineEdit::textChanged, &ticks, [&](const QString& text) {
        shown.push_back({ticks.Count, text.toInt()});
    });

    Click(Form->Button2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 6; }, TimerDeadlineMs));
    Click(Form->Button2);
    qApp->removeEventFilter(&ticks);

    // Entries such as {1, 1} and {2, 2} pass. Two steps under the same wake-up would repeat the
    // first number, and a skipped generation would break the second check. The wake-up count may
    // grow by more than one.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].TimerEvent, shown[i - 1].TimerEvent) << "two steps in one tick";
        EXPECT_EQ(shown[i].Generation, shown[i - 1].Generation + 1) << "a tick without a step";
    }
    EXPECT_EQ(shown.front().Generation, 1);
    // The field runs one ahead of the box: after a step that shows 6 it holds 7.
    EXPECT_EQ(Form->Generation, shown.back().Generation + 1);
    EXPECT_EQ(Form->Edit1->text(), QStringLiteral("3"));
}

// ---- Exit ----

const TUserPath ExitPaths[] = {
    {"Button1", [](TForm1& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
    {"Exit1", [](TForm1& f) { f.Exit1->Action()->trigger(); }},
};

class ExitTest : public RunControlTest, public ::testing::WithParamInterface<TUserPath> {};

TEST_P(ExitTest, ClosesTheWindowAtOnceWhileRunning) {
    Open();
    Click(Form->Button2);
    ASSERT_TRUE(Running());
    // The program's message loop, with the exit as its first event; a loop still going at the
    // deadline ends with 1.
    QTimer::singleShot(0, Form.get(), [this] { GetParam().Use(*Form); });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(TimerDeadlineMs);
    // Qt ends the loop with 0 when the last window closes, so the result tells a real exit from
    // the deadline's 1.
    EXPECT_EQ(QApplication::exec(), 0) << "closing the main window ends the program";
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Paths, ExitTest, ::testing::ValuesIn(ExitPaths),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Forwarding items ----

struct TForwardCase {
    const char* Name;
    TMenuItem* TForm1::*Item;
    // Checks on the window that the item's command ran; `asked` counts the file dialogs shown.
    std::function<void(TForm1&, int asked)> Reached;
};

void PrintTo(const TForwardCase& c, std::ostream* os) {
    *os << c.Name;
}

TColor OnScreen(TForm1& f, int x, int y) {
    return ColourOfPixel(f.PaintBox1->Image().pixel(x, y));
}

// The unnamed count is there only to fit the callback type. Both the board and the painted image
// are checked, since clearing one without the other would leave them in disagreement.
void ExpectCleared(TForm1& f, int) {
    EXPECT_EQ(f.Board.Cells(5, 5), 0);
    const TRect r = f.Geometry().CellRect(5, 5);
    EXPECT_EQ(OnScreen(f, r.Left, r.Top), clSilver);
}

const TForwardCase ForwardCases[] = {
    {"Step1", &TForm1::Step1,
     [](TForm1& f, int) {
         EXPECT_EQ(f.Edit3->text(), QStringLiteral("1"));
         // Each cell of the block has the other three as neighbours, so none dies and the count
         // stays at 4.
         EXPECT_EQ(f.Edit1->text(), QStringLiteral("4")) << "the block lives on";
     }},
    {"Clear1", &TForm1::Clear1, ExpectCleared},
    {"Clear2", &TForm1::Clear2, ExpectCleared},
    {"Grid1", &TForm1::Grid1,
     [](TForm1& f, int) {
         EXPECT_TRUE(f.Grid1->Checked());
         EXPECT_EQ(OnScreen(f, 0, 1), clBlack) << "the left column is a major line";
     }},
    {"Open1", &TForm1::Open1, [](TForm1&, int asked) { EXPECT_EQ(asked, 1); }},
    {"Save1", &TForm1::Save1, [](TForm1&, int asked) { EXPECT_EQ(asked, 1); }},
};

class ForwardingItemTest : public RunControlTest,
                           public ::testing::WithParamInterface<TForwardCase> {};

TEST_P(ForwardingItemTest, RunsTheCommandOfItsButton) {
    const TForwardCase& c = GetParam();
    Open();
    // A block of four: a step keeps it, a clear removes it.
    for (auto [x, y] : {std::pair{5, 5}, {6, 5}, {5, 6}, {6, 6}}) Form->Board.Cells(x, y) = 1;
    Form->Button4->Click();
    int asked = 0;
    // An empty optional stands for a cancelled dialog, so the item is shown to reach its dialog
    // without a file being read or written.
    auto cancel = [&asked]() -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    };
    Form->OpenDialog1->SetAnswerer(cancel);
    Form->SaveDialog1->SetAnswerer(cancel);

    Choose(Form.get()->*c.Item);
    // The count is passed by value after the command has returned, so the dialog must have been
    // asked for during the trigger itself.
    c.Reached(*Form, asked);
    EXPECT_TRUE(Errors.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Items, ForwardingItemTest, ::testing::ValuesIn(ForwardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvel::testing
