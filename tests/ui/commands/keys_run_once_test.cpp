// A key runs its window command once, whatever has the focus and whatever the command opens: a
// modal window (a file dialog, the error box) keeps the key waiting until it closes, and the key
// then goes on to the controls without reaching the window's handlers again.

#include "tests/support/commands_fixture.h"

#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <vector>

namespace quorvel::testing {
namespace {

// Closes each modal window as soon as it is up, as a user cancelling it would, and notes its
// kind. The desktop then leaves no window active, as a bare X server does.
class TModalCloser : public QObject {
public:
    TModalCloser() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            Closed << QString::fromLatin1(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }
    QStringList Closed;

private:
    QTimer timer_;
};

// The error box of the program: a real modal message box, its messages kept as well.
class TModalErrorBox final : public TErrorBox {
public:
    void ShowError(const QString& message) override {
        Messages << message;
        box_.ShowError(message);
    }
    QStringList Messages;

private:
    TCriticalMessageBox box_;
};

struct TFocusCase {
    const char* Name;
    std::function<QWidget*(TForm1&)> Target; // nullptr: the focus the window starts with
};

const std::vector<TFocusCase> FocusCases = {
    {"AtStart", [](TForm1&) -> QWidget* { return nullptr; }},
    {"CheckBox",
     [](TForm1& f) -> QWidget* {
         f.PageControl1->setCurrentWidget(f.TabSheet2);
         return f.CheckBox1;
     }},
    {"Slider", [](TForm1& f) -> QWidget* { return f.TrackBar1; }},
    {"TabBar", [](TForm1& f) -> QWidget* { return f.PageControl1->tabBar(); }},
    {"PushButton", [](TForm1& f) -> QWidget* { return f.Button2; }},
};

struct TCommandCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    bool BrokenFile;      // the open dialog answers with a file that cannot be opened
    QStringList Modals;   // the modal windows that come up, in order
    TObservation Changes; // everything else a user sees change
};

const std::vector<TCommandCase> CommandCases = {
    {"o", Qt::Key_O, Qt::NoModifier, "o", false, {"QFileDialog"}, {}},
    {"O", Qt::Key_O, Qt::ShiftModifier, "O", false, {"QFileDialog"}, {}},
    {"shcha", Qt::Key(0x429), Qt::NoModifier, "щ", false, {"QFileDialog"}, {}},
    {"Shcha", Qt::Key(0x429), Qt::ShiftModifier, "Щ", false, {"QFileDialog"}, {}},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, "o", false, {"QFileDialog"}, {}},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, "s", false, {"QFileDialog"}, {}},
    {"ErrorBox", Qt::Key_O, Qt::NoModifier, "o", true, {"QMessageBox"}, {{"OpenAsked", "1"}}},
    {"HelpPage", Qt::Key_I, Qt::NoModifier, "i", false, {}, {{"Page", "Memo1"}}},
    {"Language",
     Qt::Key_E,
     Qt::NoModifier,
     "e",
     false,
     {},
     {{"LanguageCode", "ru"}, {"SpeedButton11", "RU"}}},
};

void PrintTo(const TFocusCase& c, std::ostream* os) {
    *os << c.Name;
}
void PrintTo(const TCommandCase& c, std::ostream* os) {
    *os << c.Name;
}

class KeyRunsOnceTest : public TCommandsFixture,
                        public ::testing::WithParamInterface<std::tuple<TFocusCase, TCommandCase>> {
protected:
    TModalErrorBox ModalErrors;
    QTemporaryDir Folder;
};

TEST_P(KeyRunsOnceTest, WhateverHasTheFocusAndWhateverTheCommandOpens) {
    const auto& [focus, command] = GetParam();
    ErrorBox = &ModalErrors;
    OpenWindow();
    if (QWidget* target = focus.Target(*Form)) Focus(target);
    // The real dialogs, except where a file must be chosen.
    Form->OpenDialog1->SetAnswerer({});
    Form->SaveDialog1->SetAnswerer({});
    if (command.BrokenFile) {
        const QString missing = Folder.filePath(QStringLiteral("missing.quorvel"));
        Form->OpenDialog1->SetAnswerer([this, missing]() -> std::optional<QString> {
            ++OpenAsked;
            return missing;
        });
    }
    const TObservation before = Observe();
    TModalCloser closer;

    Press(command.Key, command.Modifiers, QString::fromUtf8(command.Text));
    Settle();

    EXPECT_EQ(closer.Closed.join(QLatin1Char(',')).toStdString(),
              command.Modals.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(ModalErrors.Messages.size(), command.BrokenFile ? 1 : 0);
    TObservation changes = Differences(before, Observe());
    EXPECT_EQ(changes, command.Changes);
}

INSTANTIATE_TEST_SUITE_P(FocusAndCommand, KeyRunsOnceTest,
                         ::testing::Combine(::testing::ValuesIn(FocusCases),
                                            ::testing::ValuesIn(CommandCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    std::get<1>(info.param).Name;
                         });

} // namespace
} // namespace quorvel::testing
