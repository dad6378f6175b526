#pragma once
// The main window as the program body builds it, with the About boxes created after it, both
// file dialogs answered by counters that cancel, and a way to press keys as the keyboard does.
// Observe() reads what a user can see of the commands' effects, so a test can demand that a
// key or an item changed exactly what it should and nothing else.

#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/color_box.h"
#include "platform/file_dialog.h"
#include "platform/menu_item.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/timer.h"
#include "platform/track_bar.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quorvel::testing {

// Named observations: control states, board contents, dialogs asked, targets opened.
using TObservation = std::map<std::string, std::string>;

// The entries of `after` that differ from `before`, with their new values.
inline TObservation Differences(const TObservation& before, const TObservation& after) {
    TObservation changed;
    for (const auto& [name, value] : after)
        if (before.at(name) != value) changed[name] = value;
    return changed;
}

// The helpers are public so that tables of cases can drive the window through them.
class TCommandsFixture : public TFormFixture {
public:
    TForm1& OpenWindow(int screenWidth = 1024) {
        TForm1& form = Open(screenWidth);
        auto record = [this](const QUrl& target) { Opened << ShownTarget(target); };
        AboutEnglish = std::make_unique<TForm2>(record, Errors);
        AboutUkrainian = std::make_unique<TForm3>(record, Errors);
        form.SetAboutBoxes(AboutEnglish.get(), AboutUkrainian.get());
        form.OpenDialog1->SetAnswerer([this]() -> std::optional<QString> {
            ++OpenAsked;
            return std::nullopt;
        });
        form.SaveDialog1->SetAnswerer([this]() -> std::optional<QString> {
            ++SaveAsked;
            return std::nullopt;
        });
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // The window a key goes to: the one that has the keyboard, or the main window when none has
    // it (a bare X server hands keys to the window under the pointer then).
    QWindow* KeyWindow() const {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus : Form->windowHandle();
    }

    // A key as the keyboard delivers it: the presses of the modifiers held, the key's press and
    // release, the modifiers' releases, each to the window that has the keyboard at its moment,
    // which runs the shortcuts and hands the key to its widgets, as the platform's own key events
    // go. One of them can close a menu and with it the window that had the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = {}) {
        static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {
            {Qt::ShiftModifier, Qt::Key_Shift},
            {Qt::ControlModifier, Qt::Key_Control},
            {Qt::AltModifier, Qt::Key_Alt},
            {Qt::MetaModifier, Qt::Key_Meta}};
        // Each event carries the modifiers held before it, as the platform reports them.
        Qt::KeyboardModifiers down;
        const auto send = [this, &down](bool press, Qt::Key code, const QString& characters) {
            QTest::simulateEvent(KeyWindow(), press, code, down, characters, false);
        };
        for (const auto& [modifier, code] : held)
            if (modifiers & modifier) {
                send(true, code, {});
                down |= modifier;
            }
        down |= modifiers;
        send(true, key, text);
        send(false, key, text);
        down &= ~Qt::KeypadModifier;
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            if (modifiers & it->first) {
                send(false, it->second, {});
                down &= ~it->first;
            }
    }

    // A character key: the key code Qt gives the letter (its capital) and the character itself.
    void Type(const QString& character) {
        const QChar c = character.at(0);
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        Press(key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character);
    }

    void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // As after a dialog closed on a bare X server: the desktop's focus stays on `other`, which
    // this shows and which stays open, yet no window is active and no widget has the focus; keys
    // still reach the main window's native window.
    void LeaveNoWindowActive(QWidget& other) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
    }

    void PutCell(int x, int y) { Form->Board.Cells(x, y) = 1; }

    // Lets one of the About boxes open from the handler that is about to run, notes which one
    // came up ("TForm2", "TForm3", or "none" if the handler returned without one) and closes it
    // with its OK button, after `inside` ran on it.
    void CloseNextAboutBox(std::function<void(TAboutBox&)> inside = {}) {
        QTimer::singleShot(0, Form.get(), [this, inside = std::move(inside)] {
            TAboutBox* shown = nullptr;
            if (AboutEnglish->isVisible()) shown = AboutEnglish.get();
            if (AboutUkrainian->isVisible()) shown = AboutUkrainian.get();
            AboutSeen << (shown == AboutEnglish.get()     ? QStringLiteral("TForm2")
                          : shown == AboutUkrainian.get() ? QStringLiteral("TForm3")
                                                          : QStringLiteral("none"));
            if (!shown) return;
            if (inside) inside(*shown);
            shown->Button1Click();
        });
    }

    // The help pages not hidden; "none" if all three are.
    QString VisiblePage() const {
        QStringList shown;
        if (!Form->Memo1->isHidden()) shown << QStringLiteral("Memo1");
        if (!Form->Memo2->isHidden()) shown << QStringLiteral("Memo2");
        if (!Form->Memo3->isHidden()) shown << QStringLiteral("Memo3");
        return shown.isEmpty() ? QStringLiteral("none") : shown.join(QLatin1Char(','));
    }

    TObservation Observe() const {
        const TForm1& f = *Form;
        auto number = [](auto n) { return std::to_string(n); };
        auto flag = [](bool b) { return std::string(b ? "on" : "off"); };
        auto text = [](const QString& s) { return s.toStdString(); };
        auto colour = [](TColor c) { return QString::number(c, 16).toStdString(); };

        std::string mask;
        for (const TCheckBox* box : f.MaskBoxes()) mask += box->Checked() ? '1' : '0';
        std::string live;
        for (int x = InnerMinX; x <= InnerMaxX; ++x)
            for (int y = InnerMinY; y <= InnerMaxY; ++y)
                if (const int age = f.Board.Cells(x, y))
                    live += std::to_string(x) + "," + std::to_string(y) + "=" +
                            std::to_string(age) + " ";

        return {
            {"TrackBar1", number(f.TrackBar1->Position())},
            {"Interval", number(f.Timer1->Interval())},
            {"TrackBar2", number(f.TrackBar2->Position())},
            {"TrackBar3", number(f.TrackBar3->Position())},
            {"TrackBar4", number(f.TrackBar4->Position())},
            {"Mask", mask},
            {"Timer", flag(f.Timer1->Enabled())},
            {"Button2", text(f.Button2->text())},
            {"StartShown", flag(!f.SpeedButton6->isHidden())},
            {"StopShown", flag(!f.SpeedButton7->isHidden())},
            {"Grid", flag(f.Grid1->Checked())},
            {"ColorMode", flag(f.CheckBox8->Checked())},
            {"ShowBorn", flag(f.CheckBox1->Checked())},
            {"BirthCap", number(f.BirthCap)},
            {"CellColour", colour(f.CellColour())},
            {"BackgroundColour", colour(f.BackgroundColour())},
            {"Panel1", colour(f.Panel1->Color())},
            {"SpeedMarks",
             flag(f.Low1->Checked()) + flag(f.Normal1->Checked()) + flag(f.Fast1->Checked())},
            {"LanguageCode", f.LanguageCode},
            {"SpeedButton11", text(f.SpeedButton11->text())},
            {"Page", text(VisiblePage())},
            {"Cells", live},
            {"Edit1", text(f.Edit1->text())},
            {"Edit2", text(f.Edit2->text())},
            {"Edit3", text(f.Edit3->text())},
            {"OpenAsked", number(OpenAsked)},
            {"SaveAsked", number(SaveAsked)},
            {"ShellOpened", text(Opened.join(QLatin1Char('|')))},
            {"About", text(AboutSeen.join(QLatin1Char('|')))},
            {"Window", flag(f.isVisible())},
            {"Errors", number(Errors.Messages.size())},
        };
    }

protected:
    void TearDown() override {
        // A box left open by a failed check must not block the next test.
        for (QDialog* box : {static_cast<QDialog*>(AboutEnglish.get()),
                             static_cast<QDialog*>(AboutUkrainian.get())})
            if (box) box->close();
    }

    int OpenAsked = 0;
    int SaveAsked = 0;
    QStringList AboutSeen;
    std::unique_ptr<TForm2> AboutEnglish;
    std::unique_ptr<TForm3> AboutUkrainian;
};

} // namespace quorvel::testing
