// Help: the hot-key pages that lie over the board, the help file handed to the desktop, and
// the About box of the active language.

#include "ui/form1.h"

#include "lang/help_pages.h"
#include "platform/area_click.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/help_file.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/text_drag.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QDir>
#include <QPlainTextEdit>

namespace quorvel {

void TForm1::BuildHelpPages() {
    auto page = [this](THelpPage language, bool readOnly, bool keepsSelectionVisible) {
        auto* memo = new QPlainTextEdit(Panel1);
        memo->hide();
        memo->setFont(ToolkitFont(QStringLiteral("MS Sans Serif"), 13));
        QPalette colours = memo->palette();
        colours.setColor(QPalette::Base, ToQColour(clSilver));
        colours.setColor(QPalette::Text, Qt::black);
        if (!keepsSelectionVisible) {
            // Without the focus the selection is drawn as plain text.
            colours.setColor(QPalette::Inactive, QPalette::Highlight, ToQColour(clSilver));
            colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        }
        memo->setPalette(colours);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setPlainText(HelpPageText(language));
        memo->setReadOnly(readOnly);
        memo->setToolTip(HelpPageHint(language));
        // A press and release on the text closes the page, and only typing changes the text.
        SwitchOffTextDrag(memo);
        return memo;
    };
    Memo1 = page(THelpPage::Ukrainian, true, true);
    Memo2 = page(THelpPage::Russian, false, false); // edits last until the program ends
    Memo3 = page(THelpPage::English, true, false);
    // The scroll bar is not part of the text area: it scrolls the page and keeps it.
    SetOnAreaClick(Memo1->viewport(), Handler(&TForm1::Memo1Click));
    SetOnAreaClick(Memo2->viewport(), Handler(&TForm1::Memo2Click));
    SetOnAreaClick(Memo3->viewport(), Handler(&TForm1::Memo3Click));
}

// Qt passes the focus on from a control that hides only while the application has the focus.
// With no window active (a bare X server after a dialog closed) the hidden page would keep the
// window's focus, and the keys the window hands on would edit a page nobody sees; they go to
// the window itself instead.
void TForm1::HidePage(QPlainTextEdit* memo) {
    memo->hide();
    if (focusWidget() == memo) memo->clearFocus();
}

// Stops a run first, whatever the language.
void TForm1::SpeedButton10Click() {
    SpeedButton7Click();
    if (LanguageCode == "ua") {
        Memo1->show();
        HidePage(Memo2);
        HidePage(Memo3);
    } else if (LanguageCode == "ru") {
        Memo2->show();
        HidePage(Memo1);
        HidePage(Memo3);
    } else if (LanguageCode == "en") {
        Memo3->show();
        HidePage(Memo2);
        HidePage(Memo1);
    }
}

void TForm1::Help2Click() {
    SpeedButton10Click();
}

// Hiding a page uncovers the board, which the paint event then rebuilds.
void TForm1::Memo1Click() {
    HidePage(Memo1);
    PaintBox1->RequestPaintEvent();
}
void TForm1::Memo2Click() {
    HidePage(Memo2);
    PaintBox1->RequestPaintEvent();
}
void TForm1::Memo3Click() {
    HidePage(Memo3);
    PaintBox1->RequestPaintEvent();
}

// The help file of the working directory, else the installed one; whether it opens is the
// desktop's business.
void TForm1::Contents1Click() {
    environment_.ShellOpen(HelpFileUrl(QDir::currentPath(), environment_.ProgramFolder));
}

void TForm1::About1Click() {
    if ((LanguageCode == "en" || LanguageCode == "ru") && aboutEnglish_) aboutEnglish_->exec();
    if (LanguageCode == "ua" && aboutUkrainian_) aboutUkrainian_->exec();
}

} // namespace quorvel
