// The interface languages. LanguageCode names the active one; each cycle moves one step along
// Ukrainian -> Russian -> English -> Ukrainian and rewrites the captions from the next set.

#include "ui/form1.h"

#include "lang/caption_sets.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/menu_item.h"
#include "platform/speed_button.h"
#include "platform/toolkit_translation.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace quorvel {

namespace {

// The label is resized with its text, because a caption longer than the last one would be cut off
// at the old width.
void SetLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

// Moves to the set that follows LanguageCode, so the code on entry names the language being left.
// FormCreate uses this to start in Ukrainian: it stores "en" and calls here, and the cycle arrives
// at "ua".
void TForm1::SpeedButton11Click() {
    const TCaptionSet* set = CaptionSetAfter(LanguageCode);
    // With no following set, the captions and LanguageCode stay as they were on entry.
    if (!set) return;
    SpeedButton11->setText(QString::fromUtf8(set->ButtonCaption));
    // Replaced only after the lookup above has used the old code. SpeedButton10Click and
    // About1Click compare it with "ua", "ru" and "en"; a help page already open keeps its language
    // until SpeedButton10Click runs again.
    LanguageCode = set->Code;
    // The toolkit gets a code of its own, since "ua" is not the ISO 639 language code for
    // Ukrainian ("uk").
    toolkitTexts_->Use(QString::fromLatin1(set->IsoCode));

    // The row number is both the index into Texts and the TCaptionRow value, so the two must keep
    // the same order. A row without a case below would be skipped silently.
    for (std::size_t i = 0; i < CaptionRowCount; ++i) {
        const auto row = static_cast<TCaptionRow>(i);
        const QString text = QString::fromUtf8(set->Texts[i]);
        // clang-format off
        switch (row) {
        // Tabs are addressed by position, so reordering the pages means changing these three
        // numbers too.
        case TCaptionRow::TabSheet1: PageControl1->setTabText(0, text); break;
        case TCaptionRow::TabSheet2: PageControl1->setTabText(1, text); break;
        case TCaptionRow::TabSheet3: PageControl1->setTabText(2, text); break;
        case TCaptionRow::Label11: SetLabel(Label11, text); break;
        case TCaptionRow::Label12: SetLabel(Label12, text); break;
        case TCaptionRow::Label14: SetLabel(Label14, text); break;
        case TCaptionRow::Label15: SetLabel(Label15, text); break;
        case TCaptionRow::Label2: SetLabel(Label2, text); break;
        case TCaptionRow::Label3:
            // The left edge comes from the set, as this label's place differs by language; its
            // height on the page is kept.
            Label3->move(set->Label3Left, Label3->y());
            SetLabel(Label3, text);
            break;
        case TCaptionRow::Label1: SetLabel(Label1, text); break;
        case TCaptionRow::Label4: SetLabel(Label4, text); break;
        case TCaptionRow::Label5: SetLabel(Label5, text); break;
        case TCaptionRow::Label6: SetLabel(Label6, text); break;
        case TCaptionRow::Label7: SetLabel(Label7, text); break;
        case TCaptionRow::Label13: SetLabel(Label13, text); break;
        case TCaptionRow::CheckBox1: CheckBox1->setText(text); break;
        case TCaptionRow::CheckBox8: CheckBox8->setText(text); break;
        // Button2 has no row here: Button2Click and the start and stop buttons compare its text
        // with START and STOP, so a translated caption would stop them from working.
        case TCaptionRow::Button1: Button1->setText(text); break;
        case TCaptionRow::Button5: Button5->setText(text); break;
        case TCaptionRow::Button6: Button6->setText(text); break;
        case TCaptionRow::File1: File1->setTitle(text); break;
        case TCaptionRow::Open1: Open1->SetCaption(text); break;
        case TCaptionRow::Save1: Save1->SetCaption(text); break;
        case TCaptionRow::Exit1: Exit1->SetCaption(text); break;
        case TCaptionRow::G1: G1->setTitle(text); break;
        case TCaptionRow::Start2: Start2->SetCaption(text); break;
        case TCaptionRow::Start1: Start1->SetCaption(text); break;
        case TCaptionRow::Stop2: Stop2->SetCaption(text); break;
        case TCaptionRow::Step1: Step1->SetCaption(text); break;
        case TCaptionRow::Stop1: Stop1->SetCaption(text); break;
        case TCaptionRow::Clear1: Clear1->SetCaption(text); break;
        case TCaptionRow::Clear2: Clear2->SetCaption(text); break;
        case TCaptionRow::Options1: Options1->setTitle(text); break;
        case TCaptionRow::Grid1: Grid1->SetCaption(text); break;
        case TCaptionRow::imeLow1: imeLow1->setTitle(text); break;
        case TCaptionRow::Low1: Low1->SetCaption(text); break;
        case TCaptionRow::Normal1: Normal1->SetCaption(text); break;
        case TCaptionRow::Fast1: Fast1->SetCaption(text); break;
        case TCaptionRow::Default1: Default1->SetCaption(text); break;
        case TCaptionRow::Languige1: Languige1->setTitle(text); break;
        case TCaptionRow::English1: English1->SetCaption(text); break;
        case TCaptionRow::Russian1: Russian1->SetCaption(text); break;
        case TCaptionRow::Ukraine1: Ukraine1->SetCaption(text); break;
        case TCaptionRow::Help1: Help1->setTitle(text); break;
        case TCaptionRow::Contents1: Contents1->SetCaption(text); break;
        case TCaptionRow::Help2: Help2->SetCaption(text); break;
        case TCaptionRow::About1: About1->SetCaption(text); break;
        }
        // clang-format on
    }
}

// A direct choice is one step of the cycle taken from the language before it: for Ukrainian that
// is English. Choosing the active language again just rewrites the same captions.
void TForm1::Ukraine1Click() {
    LanguageCode = Ukraine1CodeBefore;
    SpeedButton11Click();
}

// English follows Russian in the cycle, so a change of the cycle's order must change these
// starting codes as well.
void TForm1::English1Click() {
    LanguageCode = English1CodeBefore;
    SpeedButton11Click();
}

void TForm1::Russian1Click() {
    // Only a starting point for the lookup; the call below replaces it with the code of the set it
    // finds.
    LanguageCode = Russian1CodeBefore;
    SpeedButton11Click();
}

} // namespace quorvel
