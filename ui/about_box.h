#pragma once

#include "platform/error_box.h"
#include "platform/shell_open.h"

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvel {

struct TAboutTexts;

enum class TAboutControl { Panel1, Label1, Label2, Label3, Label4, Label5, Label6, Button1 };

// What tells the two About boxes apart: the texts in their language, where their controls sit
// and the order the controls are made in (which is their order on the panel and in the box).
struct TAboutBoxLayout {
    const TAboutTexts& Texts;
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
    std::array<TAboutControl, 8> CreationOrder;
};

// An About box: title, author line, web and mail links, place and year, "FREEWARE" and OK.
// It is created once and reused, so whatever colour the links have when it closes they keep
// at the next opening. An error that escapes one of its handlers shows in `errors`.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(const TAboutBoxLayout& layout, TShellOpen shellOpen, TErrorBox& errors,
              QWidget* parent);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr; // title
    QLabel* Label2 = nullptr; // author line
    QLabel* Label6 = nullptr; // site link: a host name
    QLabel* Label4 = nullptr; // mail link: an address
    QLabel* Label3 = nullptr; // place and year
    QLabel* Label5 = nullptr; // "FREEWARE"
    QPushButton* Button1 = nullptr;

    void Label6Click();
    void Label4Click();
    void Label6MouseMove();
    void Label4MouseMove();
    void Panel1MouseMove();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Create(TAboutControl control, const TAboutBoxLayout& layout);
    QLabel* MakePanelLabel(const QString& text, const QFont& font, QPoint topLeft);
    void RunEvent(void (TAboutBox::*handler)());

    std::vector<QLabel*> waitingForPanel_; // labels made before the panel they lie on

    TShellOpen shellOpen_;
    TErrorBox& errors_;
};

} // namespace quorvel
