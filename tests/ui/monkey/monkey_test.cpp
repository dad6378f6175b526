// A monkey at the real window: tens of thousands of random user actions of every kind the
// window accepts, with a run going on and off, and after each one the checks a user relies on.
// The actions come from one seed, which a failure prints together with the last actions, so
// that a failure can be replayed: QUORVEL_MONKEY_SEED chooses another seed and
// QUORVEL_MONKEY_EVENTS another number of actions.

#include "tests/support/board_pointer.h"
#include "tests/support/commands_fixture.h"
#include "tests/support/pattern_test_files.h"

#include "platform/colour.h"
#include "view/board_painting.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

// Keeps the window open: an exit command closes the window, which would end the program; here
// it is only counted.
class TCloseCatcher : public QObject {
public:
    int Closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        ++Closes;
        event->ignore();
        return true;
    }
};

// The figures a step writes into the statistics boxes, taken from the board at the moment the
// step writes them.
struct TReport {
    QString Live, Born, Shown;
};

// The characters of the key table in both cases and both scripts, and a few that do nothing.
const QStringList Characters = [] {
    QStringList all;
    for (const char* latin : {"+", "-", "w", "q", "s", "a", "x", "z", "l", "g", "e", "i", "d", "k",
                              "r", "o", "c", "b"}) {
        all << QString::fromUtf8(latin) << QString::fromUtf8(latin).toUpper();
    }
    for (const QString& cyrillic :
         QString::fromUtf8("цйіфчядпушвлкщси").split(QString(), Qt::SkipEmptyParts))
        all << cyrillic << cyrillic.toUpper();
    all << QStringLiteral("y") << QStringLiteral("7") << QString::fromUtf8("ж")
        << QString::fromUtf8("ї") << QStringLiteral("=");
    return all;
}();

class MonkeyTest : public TCommandsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Scratch.isValid());
        Seed = FromEnvironment("QUORVEL_MONKEY_SEED", 20261224);
        Events = FromEnvironment("QUORVEL_MONKEY_EVENTS", 30000);
        Random.seed(Seed);
        std::cout << "monkey: seed " << Seed << ", " << Events << " events\n";
    }

    fs::path Folder() const { return fs::path(Scratch.path().toStdString()); }

    int Below(int n) { return int(Random() % std::uint64_t(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[std::size_t(Below(int(items.size())))];
    }

    // Files a user may open: saved boards, files cut short, bytes of no meaning.
    void MakeFiles() {
        for (int i = 0; i < 24; ++i) {
            const fs::path path = Folder() / ("file" + std::to_string(i));
            TRecords records;
            if (i % 3 == 0) {
                records = StartHeader();
                for (int r = 2; r < 5; ++r) records[std::size_t(r)] = Between(-2, 10);
                for (int r = 5; r < HeaderRecordCount; ++r) records[std::size_t(r)] = Below(3);
                records.resize(SavedRecordCount);
                for (std::size_t c = HeaderRecordCount; c < records.size(); ++c)
                    records[c] = Chance(30) ? Between(-3, 15) : 0;
                WriteRecords(path, records);
            } else if (i % 3 == 1) {
                WriteRecords(path, StartHeader());
                fs::resize_file(path, std::uintmax_t(Below(70)));
            } else {
                std::string bytes(std::size_t(Below(2) ? Below(80) : Below(50000)), '\0');
                for (char& b : bytes) b = char(Below(256));
                std::ofstream(path, std::ios::binary) << bytes;
            }
            OpenPool.push_back(path);
        }
        for (int i = 0; i < 4; ++i)
            OpenPool.push_back(Folder() / ("saved" + std::to_string(i) + ".quorvel"));
    }

    void AnswerDialogs() {
        Form->OpenDialog1->SetAnswerer([this]() -> std::optional<QString> {
            if (Chance(15)) return std::nullopt;
            fs::path path = Pick(OpenPool);
            if (!fs::exists(path)) path = OpenPool.front();
            return QString::fromStdString(path.string());
        });
        Form->SaveDialog1->SetAnswerer([this]() -> std::optional<QString> {
            if (Chance(15)) return std::nullopt;
            // Without the extension the window adds it.
            const std::string name =
                "saved" + std::to_string(Below(4)) + (Chance(50) ? "" : ".quorvel");
            return QString::fromStdString((Folder() / name).string());
        });
    }

    // Every step ends by writing its figures; a change of any box is seen here, while the
    // board is as the step left it.
    void WatchStatistics() {
        Report = {Form->Edit1->text(), Form->Edit2->text(), Form->Edit3->text()};
        GenerationBefore = Form->Generation;
        for (QLineEdit* box : {Form->Edit1, Form->Edit2, Form->Edit3})
            QObject::connect(box, &QLineEdit::textChanged, Form.get(), [this] {
                int live = 0, born = 0;
                for (int x = InnerMinX; x <= InnerMaxX; ++x)
                    for (int y = InnerMinY; y <= InnerMaxY; ++y) {
                        live += Form->Board.Cells(x, y) > 0;
                        born += Form->Board.BornMarks(x, y) != 0;
                    }
                // A step that leaves cells alive counts Generation on from the value it shows;
                // one that leaves none resets it to 1 (and stops the run) after showing the
                // value it started from.
                if (live > 0) {
                    Report.Shown = QString::number(Form->Generation - 1);
                    GenerationBefore = Form->Generation;
                } else {
                    Report.Shown = QString::number(GenerationBefore);
                }
                Report.Live = QString::number(live);
                Report.Born = QString::number(born);
            });
    }

    QPoint AnywhereNearTheBoard() {
        const QSize size = Form->PaintBox1->size();
        if (Chance(5)) return {Between(-30000, 30000), Between(-30000, 30000)};
        return {Between(-40, size.width() + 40), Between(-40, size.height() + 40)};
    }

    // Keys go to the focused control; a statistics box would keep the typed character, which
    // is the box's business, not a step's, so the keyboard is kept away from them. A click
    // near the board may land on one. Keys enter at the window, which hands them to its own
    // focus widget also while no window is active and the application has none.
    void KeepKeysOffTheStatistics() {
        QWidget* focus = Form->focusWidget();
        if (focus == Form->Edit1 || focus == Form->Edit2 || focus == Form->Edit3)
            Form->setFocus(Qt::OtherFocusReason);
    }

    std::string PressKey() {
        KeepKeysOffTheStatistics();
        switch (Below(6)) {
        case 0: {
            const QString c = Characters[Below(int(Characters.size()))];
            Type(c);
            return "type " + c.toStdString();
        }
        case 1: {
            const int digit = Between(0, 9);
            const bool numLock = Chance(70);
            // With Num Lock off the keypad sends cursor keys.
            static const Qt::Key cursor[] = {
                Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
            if (numLock)
                Press(Qt::Key(Qt::Key_0 + digit), Qt::KeypadModifier, QString::number(digit));
            else
                Press(cursor[digit], Qt::KeypadModifier);
            return "keypad " + std::to_string(digit) + (numLock ? "" : " without Num Lock");
        }
        case 2: {
            static const std::vector<std::pair<Qt::Key, const char*>> keys = {
                {Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "keypad Enter"},
                {Qt::Key_Escape, "Esc"},   {Qt::Key_Space, "Space"},
                {Qt::Key_F10, "F10"},      {Qt::Key_F1, "F1"}};
            const auto& [key, name] = Pick(keys);
            Press(key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            return name;
        }
        case 3: {
            const bool save = Chance(50);
            Press(save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
            return save ? "Ctrl+S" : "Ctrl+O";
        }
        case 4: {
            const QString c = Characters[Below(int(Characters.size()))];
            Press(Qt::Key(c.at(0).toUpper().unicode()), Qt::AltModifier, c);
            return "Alt+" + c.toStdString();
        }
        default:
            Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            return "Space";
        }
    }

    std::string UseBoard() {
        TBoardPointer pointer(Form->PaintBox1);
        const QPoint at = AnywhereNearTheBoard();
        std::ostringstream what;
        what << "board at " << at.x() << "," << at.y();
        switch (Below(4)) {
        case 0:
            pointer.Click(at);
            what << ": click";
            break;
        case 1: {
            const Qt::KeyboardModifiers keys = Chance(30) ? Qt::ShiftModifier : Qt::NoModifier;
            pointer.Press(at, Qt::LeftButton, keys);
            const int moves = Between(1, 12);
            for (int i = 0; i < moves; ++i) pointer.Move(AnywhereNearTheBoard(), keys);
            pointer.Release(AnywhereNearTheBoard());
            what << ": drag of " << moves << (keys ? " with Shift" : "");
            break;
        }
        case 2:
            pointer.Move(at, Chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
            what << ": move";
            break;
        default:
            if (Chance(50)) {
                pointer.DoubleClick(at);
                what << ": double click";
            } else {
                // A control under a help page may open its own menu modally.
                QTimer::singleShot(0, Form.get(), [this] { CloseMenus(); });
                pointer.Click(at, Qt::RightButton);
                what << ": right click";
            }
        }
        return what.str();
    }

    std::string ChooseMenuItem() {
        TForm1& f = *Form;
        const std::vector<std::pair<TMenuItem*, const char*>> items = {
            {f.Open1, "Open"},          {f.Save1, "Save"},         {f.Exit1, "Exit"},
            {f.Start2, "Start"},        {f.Step1, "Step"},         {f.Stop1, "Stop"},
            {f.Clear1, "Clear"},        {f.Grid1, "Grid"},         {f.English1, "English"},
            {f.Russian1, "Russian"},    {f.Ukraine1, "Ukrainian"}, {f.Low1, "Low"},
            {f.Normal1, "Normal"},      {f.Fast1, "Fast"},         {f.Default1, "Default"},
            {f.Contents1, "Contents"},  {f.Help2, "HotKeys"},      {f.About1, "About"},
            {f.Start1, "pop-up Start"}, {f.Stop2, "pop-up Stop"},  {f.Clear2, "pop-up Clear"}};
        const auto& [item, name] = Pick(items);
        if (item == f.About1) AnswerAboutBox();
        item->Action()->trigger();
        return std::string("menu ") + name;
    }

    // The About box is modal: while it is open, its links are followed at random and it is
    // closed again.
    void AnswerAboutBox() {
        const int clicks = Below(3);
        CloseNextAboutBox([this, clicks](TAboutBox& box) {
            for (int i = 0; i < clicks; ++i) Chance(50) ? box.Label6Click() : box.Label4Click();
        });
    }

    std::string PressButton() {
        TForm1& f = *Form;
        const std::vector<std::pair<TSpeedButton*, const char*>> speedButtons = {
            {f.SpeedButton1, "Open picture"},    {f.SpeedButton2, "Save picture"},
            {f.SpeedButton4, "Clear picture"},   {f.SpeedButton5, "Grid picture"},
            {f.SpeedButton6, "Start picture"},   {f.SpeedButton7, "Stop picture"},
            {f.SpeedButton8, "Step picture"},    {f.SpeedButton10, "? picture"},
            {f.SpeedButton11, "language button"}};
        const std::vector<std::pair<TButton*, const char*>> buttons = {
            {f.Button1, "EXIT"},
            {f.Button2, "START/STOP"},
            {f.Button5, "Color Default"},
            {f.Button6, "Rules Default"}};
        if (Chance(60)) {
            const auto& [button, name] = Pick(speedButtons);
            button->Click();
            return name;
        }
        const auto& [button, name] = Pick(buttons);
        button->Click();
        return name;
    }

    std::string ChangeSetting() {
        TForm1& f = *Form;
        switch (Below(5)) {
        case 0: {
            const std::pair<TTrackBar*, const char*> bars[] = {{f.TrackBar1, "TrackBar1"},
                                                               {f.TrackBar2, "TrackBar2"},
                                                               {f.TrackBar3, "TrackBar3"},
                                                               {f.TrackBar4, "TrackBar4"}};
            const auto& [bar, name] = bars[Below(4)];
            if (Chance(50)) {
                bar->triggerAction(Chance(50) ? QAbstractSlider::SliderPageStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
            } else {
                bar->setSliderPosition(Between(bar->minimum() - 5, bar->maximum() + 5));
            }
            return std::string(name) + " to " + std::to_string(bar->Position());
        }
        case 1: {
            TColorBox* boxes[] = {f.ColorBox1, f.ColorBox2, f.ColorBox3, f.ColorBox4};
            TColorBox* box = boxes[Below(4)];
            const int index = Below(box->count());
            box->setCurrentIndex(index);
            emit box->activated(index);
            return "colour box choice " + std::to_string(index);
        }
        case 2: {
            std::vector<TCheckBox*> boxes = {f.CheckBox1, f.CheckBox8};
            for (TCheckBox* box : f.MaskBoxes()) boxes.push_back(box);
            TCheckBox* box = Pick(boxes);
            box->click();
            return "check box " + box->text().toStdString();
        }
        case 3:
            f.PageControl1->setCurrentIndex(Below(3));
            return "page " + std::to_string(f.PageControl1->currentIndex());
        default: {
            // A click on the text of a help page closes it.
            for (QPlainTextEdit* memo : {f.Memo1, f.Memo2, f.Memo3})
                if (!memo->isHidden()) {
                    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
                    return "click on the help page";
                }
            f.SpeedButton10->Click();
            return "? picture";
        }
        }
    }

    // Time passes: a running window steps on its timer ticks.
    std::string Wait() {
        const int ms = Between(1, Form->Timer1->Enabled() ? 40 : 4);
        QTest::qWait(ms);
        return "wait " + std::to_string(ms) + " ms";
    }

    std::string RandomEvent() {
        const int kind = Below(100);
        if (kind < 30) return PressKey();
        if (kind < 55) return UseBoard();
        if (kind < 67) return ChooseMenuItem();
        if (kind < 79) return PressButton();
        if (kind < 91) return ChangeSetting();
        return Wait();
    }

    // A pop-up menu left open by a right click gets one of its items chosen or is closed, as
    // the user's next click would do.
    void CloseMenus() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            auto* menu = qobject_cast<QMenu*>(popup);
            popup->hide();
            if (menu && !menu->actions().isEmpty() && Chance(60)) {
                QAction* action = menu->actions()[Below(int(menu->actions().size()))];
                if (action == Form->About1->Action()) AnswerAboutBox();
                if (action->isEnabled() && !action->menu()) action->trigger();
            }
        }
    }

    // A modal window nobody answers would stop the monkey for good: one still open at two looks
    // two seconds apart, with no action finished in between, is closed and reported.
    void WatchForStuckWindows() {
        auto* watchdog = new QTimer(Form.get());
        QObject::connect(watchdog, &QTimer::timeout, Form.get(), [this] {
            QWidget* open = QApplication::activeModalWidget();
            if (!open) open = QApplication::activePopupWidget();
            if (open && open == LastOpen && Finished == FinishedAtLastLook) {
                Stuck = open->metaObject()->className();
                open->close();
            }
            LastOpen = open;
            FinishedAtLastLook = Finished;
        });
        watchdog->start(2000);
    }

    // Empty when all holds; otherwise what does not.
    std::string Broken() {
        TForm1& f = *Form;
        std::ostringstream problem;
        if (!Stuck.empty()) problem << "a " << std::exchange(Stuck, {}) << " stayed open; ";
        const auto inRange = [&](TTrackBar* bar, int low, int high, const char* name) {
            if (bar->Position() < low || bar->Position() > high)
                problem << name << " at " << bar->Position() << "; ";
        };
        inRange(f.TrackBar1, 1, 1200, "TrackBar1");
        inRange(f.TrackBar2, 1, 8, "TrackBar2");
        inRange(f.TrackBar3, 1, 8, "TrackBar3");
        inRange(f.TrackBar4, 1, 8, "TrackBar4");
        if (f.Timer1->Interval() != f.TrackBar1->Position())
            problem << "interval " << f.Timer1->Interval() << " for slider "
                    << f.TrackBar1->Position() << "; ";
        if (f.Generation < 1) problem << "Generation " << f.Generation << "; ";
        const QString caption = f.Button2->text();
        if (caption != QStringLiteral("START") && caption != QStringLiteral("STOP"))
            problem << "Button2 reads " << caption.toStdString() << "; ";
        if (f.Timer1->Enabled() != (caption == QStringLiteral("STOP")))
            problem << "timer " << (f.Timer1->Enabled() ? "on" : "off") << " with Button2 "
                    << caption.toStdString() << "; ";
        if (f.Edit1->text() != Report.Live || f.Edit2->text() != Report.Born ||
            f.Edit3->text() != Report.Shown)
            problem << "statistics " << f.Edit1->text().toStdString() << "/"
                    << f.Edit2->text().toStdString() << "/" << f.Edit3->text().toStdString()
                    << " after a step that reported " << Report.Live.toStdString() << "/"
                    << Report.Born.toStdString() << "/" << Report.Shown.toStdString() << "; ";
        if (f.Panel1->Color() != f.BackgroundColour())
            problem << "panel colour differs from the background colour; ";
        if (!f.isVisible()) problem << "the window is gone; ";
        for (const QString& message : Errors.Messages)
            if (message != QStringLiteral("Read beyond end of file"))
                problem << "error box: " << message.toStdString() << "; ";
        Errors.Messages.clear();
        for (const QString& target : Opened)
            if (target != QStringLiteral("Quorvel.chm") &&
                target != QStringLiteral("http://quorvel.example.org/quorvel.html") &&
                target != QStringLiteral("mailto:info@quorvel.example.org"))
                problem << "desktop asked to open " << target.toStdString() << "; ";
        Opened.clear();
        if (!problem.str().empty()) return problem.str();
        return PictureDiffers();
    }

    // Runs a paint event now, before any timer tick can paint over it, and compares the
    // picture with one painted afresh from the cells.
    std::string PictureDiffers() {
        TForm1& f = *Form;
        f.PaintBox1->RequestPaintEvent();
        QCoreApplication::sendPostedEvents(f.PaintBox1, QEvent::MetaCall);
        const QImage& shown = f.PaintBox1->Image();
        QImage fresh(shown.size(), QImage::Format_RGB32);
        fresh.fill(ToQColour(f.Panel1->Color()));
        TPixelSurface surface(reinterpret_cast<std::uint32_t*>(fresh.bits()), fresh.width(),
                              fresh.height(), int(fresh.bytesPerLine() / 4));
        bool grid = f.Grid1->Checked();
        RepaintBoard(surface, f.Geometry(), f.Board, grid, f.GridColour(), f.CellColour(),
                     f.BackgroundColour());
        if (shown == fresh) return {};
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                    std::ostringstream where;
                    where << "after a paint event the picture differs from the cells at pixel " << x
                          << "," << y;
                    return where.str();
                }
        return "after a paint event the picture differs from the cells in its size";
    }

    QTemporaryDir Scratch;
    std::uint64_t Seed = 0;
    std::uint64_t Events = 0;
    std::mt19937_64 Random;
    std::vector<fs::path> OpenPool;
    TReport Report;
    std::int32_t GenerationBefore = 0;
    std::uint64_t Finished = 0; // actions done so far
    QPointer<QWidget> LastOpen;
    std::uint64_t FinishedAtLastLook = 0;
    std::string Stuck;
};

// The offscreen platform says so at every pop-up menu, and the monkey opens thousands.
class TQuietAboutPopups {
public:
    TQuietAboutPopups() { previous_ = qInstallMessageHandler(&Filter); }
    ~TQuietAboutPopups() { qInstallMessageHandler(previous_); }

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

TEST_F(MonkeyTest, RandomActionsKeepTheWindowConsistent) {
    const TQuietAboutPopups quiet;
    OpenWindow(1024);
    TCloseCatcher closes;
    Form->installEventFilter(&closes);
    MakeFiles();
    AnswerDialogs();
    WatchStatistics();
    WatchForStuckWindows();
    ASSERT_EQ(Broken(), "") << "at start";

    std::deque<std::string> recent;
    int steps = 0, runs = 0;
    for (Finished = 0; Finished < Events; ++Finished) {
        const std::int32_t generation = Form->Generation;
        const bool running = Form->Timer1->Enabled();
        recent.push_back(RandomEvent());
        if (recent.size() > 30) recent.pop_front();
        CloseMenus();
        Settle();
        steps += Form->Generation != generation;
        runs += !running && Form->Timer1->Enabled();
        GenerationBefore = Form->Generation;
        const std::string problem = Broken();
        if (!problem.empty()) {
            std::ostringstream history;
            for (const std::string& event : recent) history << "  " << event << "\n";
            FAIL() << "seed " << Seed << ", event " << Finished << ": " << problem
                   << "\nthe last events, the failing one last:\n"
                   << history.str() << "replay with QUORVEL_MONKEY_SEED=" << Seed
                   << " QUORVEL_MONKEY_EVENTS=" << Finished + 1;
        }
    }
    std::cout << "monkey: " << steps << " events with steps, " << runs << " runs started, "
              << closes.Closes << " exits caught\n";
    // The mix reaches what it is meant to: runs, steps and exits.
    EXPECT_GT(steps, 0);
    EXPECT_GT(runs, 0);
    EXPECT_GT(closes.Closes, 0);
}

} // namespace
} // namespace quorvel::testing
