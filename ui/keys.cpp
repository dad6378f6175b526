// The keyboard. A key meets the window in three stages: the four shortcuts (which swallow it),
// then FormKeyDown with the key's virtual-key code, then FormKeyPress with its character. The
// last two never swallow a key: the focused control gets it afterwards as well. Keys that the
// menu bar or an open menu has are theirs alone (platform/key_preview.h).

#include "ui/form1.h"

#include "platform/check_box.h"
#include "platform/key_preview.h"
#include "platform/menu_item.h"
#include "platform/speed_button.h"
#include "platform/track_bar.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace quorvel {

namespace {

constexpr int VkReturn = 13;
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkNumpad0 = 96;

// The virtual-key codes FormKeyDown knows, 0 for any other key. Keypad digits arrive as digits
// with the keypad modifier only while Num Lock is on; with it off they are cursor keys.
int VirtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VkReturn;
    case Qt::Key_Escape:
        return VkEscape;
    case Qt::Key_Space:
        return VkSpace;
    default:
        break;
    }
    if (event.modifiers() & Qt::KeypadModifier && event.key() >= Qt::Key_0 &&
        event.key() <= Qt::Key_9)
        return VkNumpad0 + (event.key() - Qt::Key_0);
    return 0;
}

void Flip(TCheckBox* box) {
    box->SetChecked(!box->Checked());
}

void MoveBy(TTrackBar* bar, int delta) {
    bar->SetPosition(bar->Position() + delta);
}

// One row of the character table: the Latin letter in both cases and the Cyrillic letter of the
// same key on the Ukrainian layout, in both cases. '+' and '-' have no other forms.
struct TKeyRow {
    char32_t Latin;
    char32_t CyrillicSmall;
    char32_t CyrillicCapital;
    void (*Run)(TForm1&);

    bool Matches(char32_t c) const {
        if (c == Latin) return true;
        if (Latin >= U'a' && Latin <= U'z' && c == Latin - U'a' + U'A') return true;
        return CyrillicSmall != 0 && (c == CyrillicSmall || c == CyrillicCapital);
    }
};

const TKeyRow KeyTable[] = {
    {U'+', 0, 0, [](TForm1& f) { MoveBy(f.TrackBar1, -30); }},
    {U'-', 0, 0, [](TForm1& f) { MoveBy(f.TrackBar1, +30); }},
    {U'w', U'\u0446', U'\u0426', [](TForm1& f) { MoveBy(f.TrackBar2, +1); }},
    {U'q', U'\u0439', U'\u0419', [](TForm1& f) { MoveBy(f.TrackBar2, -1); }},
    {U's', U'\u0456', U'\u0406', [](TForm1& f) { MoveBy(f.TrackBar3, +1); }},
    {U'a', U'\u0444', U'\u0424', [](TForm1& f) { MoveBy(f.TrackBar3, -1); }},
    {U'x', U'\u0447', U'\u0427', [](TForm1& f) { MoveBy(f.TrackBar4, +1); }},
    {U'z', U'\u044F', U'\u042F', [](TForm1& f) { MoveBy(f.TrackBar4, -1); }},
    {U'l', U'\u0434', U'\u0414', [](TForm1& f) { f.StartStopToggle(); }},
    {U'g', U'\u043F', U'\u041F', [](TForm1& f) { f.SpeedButton5Click(); }},
    {U'e', U'\u0443', U'\u0423', [](TForm1& f) { f.SpeedButton11Click(); }},
    {U'i', U'\u0448', U'\u0428', [](TForm1& f) { f.SpeedButton10Click(); }},
    {U'd', U'\u0432', U'\u0412', [](TForm1& f) { f.Default1Click(); }},
    {U'k', U'\u043B', U'\u041B', [](TForm1& f) { f.SpeedButton8Click(); }},
    {U'r', U'\u043A', U'\u041A', [](TForm1& f) { f.SpeedButton4Click(); }},
    {U'o', U'\u0449', U'\u0429', [](TForm1& f) { f.SpeedButton1Click(); }},
    {U'c', U'\u0441', U'\u0421', [](TForm1& f) { Flip(f.CheckBox8); }},
    {U'b', U'\u0438', U'\u0418', [](TForm1& f) { Flip(f.CheckBox1); }},
};

} // namespace

void TForm1::BuildShortcuts() {
    auto shortcut = [this](const QKeySequence& keys) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    Action1 = shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action2 = shortcut(QKeySequence(Qt::Key_F10));
    Action3 = shortcut(QKeySequence(Qt::Key_F1));
    Action4 = shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    new TKeyPreview(this, [this](const QKeyEvent& key) { return PreviewKey(key); });
}

void TForm1::Action1Execute() {
    SpeedButton2Click();
}
void TForm1::Action2Execute() {
    Button1Click();
}
void TForm1::Action3Execute() {
    Contents1Click();
}
void TForm1::Action4Execute() {
    SpeedButton1Click();
}

void TForm1::StartStopToggle() {
    if (!SpeedButton6->isHidden())
        SpeedButton6Click();
    else
        SpeedButton7Click();
}

void TForm1::FormKeyDown(int virtualKey) {
    switch (virtualKey) {
    case VkReturn:
        StartStopToggle();
        return;
    case VkEscape:
        Button1Click();
        return;
    case VkSpace:
        SpeedButton8Click();
        return;
    default:
        break;
    }
    // The keypad's layout is the neighbour block's: 7 8 9 is the top row.
    static constexpr TNeighbour keypad[] = {SW, S, SE, W, C, E, NW, N, NE};
    const int digit = virtualKey - VkNumpad0;
    if (digit >= 1 && digit <= 9) Flip(MaskBoxes()[keypad[digit - 1]]);
}

void TForm1::FormKeyPress(char32_t character) {
    for (const TKeyRow& row : KeyTable)
        if (row.Matches(character)) row.Run(*this);
}

// Key preview: every key press reaches the window once, before the focused control of this
// window (or the window itself when nothing has the focus) handles it.
bool TForm1::PreviewKey(const QKeyEvent& key) {
    // A shortcut normally fires before its key press is delivered. Qt skips that while no window
    // is active (a bare X server after a dialog closed, for one), so the four are served here
    // then, and swallowed just the same.
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : {Action1, Action2, Action3, Action4}) {
        if (action->shortcut() == pressed) {
            action->trigger();
            return true;
        }
    }
    const int vk = VirtualKeyOf(key);
    // Enter presses a focused push button and goes no further, before the window's own handlers
    // see it. The focus is the window's own, which keys go to even while no window is active.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && vk == VkReturn) {
        button->click();
        return true;
    }
    RunEvent([this, &key, vk] {
        if (vk) FormKeyDown(vk);
        // A key held with Alt belongs to the menu bar and produces no character.
        const QString text = key.text();
        if (!text.isEmpty() && !key.modifiers().testFlag(Qt::AltModifier))
            FormKeyPress(text.toUcs4().value(0));
    });
    return false;
}

} // namespace quorvel
