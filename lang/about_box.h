#pragma once

#include "platform/error_box.h"
#include "platform/shell_open.h"

#include <QDialog>
#include <QPoint>
#include <QSize>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvel {

// What tells the two About boxes apart: where their controls sit and the texts in their language.
struct TAboutBoxLayout {
    const char* Caption;
    QPoint Position; // of the window's outer top-left corner on the screen
    QSize ClientSize;
    int PanelWidth;
    QPoint Label1; // top-left of the 95-pixel box the title is centred in
    QPoint Label2;
    QPoint Label6;
    QPoint Label4;
    QPoint Label3;
    QPoint Label5;
    QPoint Button1;
    const char* AuthorLine;
    const char* PlaceAndYear;
    const char* SiteHint; // nullptr: the link labels show no hint
    const char* MailHint;
};

// An About box: title, author line, web and mail links, place and year, "FREEWARE" and OK.
// It is created once and reused, so whatever colour the links have when it closes they keep
// at the next opening. An error that escapes one of its handlers shows in `errors`.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(const TAboutBoxLayout& layout, TShellOpen shellOpen, TErrorBox& errors,
              QWidget* parent);

    QFrame* Panel1;
    QLabel* Label1; // title
    QLabel* Label2; // author line
    QLabel* Label6; // site link: a host name
    QLabel* Label4; // mail link: an address
    QLabel* Label3; // place and year
    QLabel* Label5; // "FREEWARE"
    QPushButton* Button1;

    void Label6Click();
    void Label4Click();
    void Label6MouseMove();
    void Label4MouseMove();
    void Panel1MouseMove();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunEvent(void (TAboutBox::*handler)());

    TShellOpen ShellOpen;
    TErrorBox& Errors;
};

} // namespace quorvel
